#pragma once
// The default face sets: "Standardní", the classic look with corner indices
// and pips, and "Velké", one big index and one big symbol for small screens.
// A face is named by its card code, the rank ("2" to "9", "0" for ten, "J",
// "Q", "K", "A") followed by the suit ("a" hearts, "b" diamonds, "c" spades,
// "d" clubs); "F" is the empty place on the table.

#include <QImage>
#include <QString>
#include <QStringList>

namespace karty {

inline constexpr char HODNOSTI[] = "234567890JQKA";
inline constexpr char BARVY[] = "abcd";

// The 52 card codes, two to ace, each rank in the suits' order.
QStringList kodyKaret();

// The names of the face sets, as the folders are called.
QStringList jmenaSad();

// The face `kod` of the set `sada` (one of `jmenaSad`), or "F" for the empty
// place; a null image for anything else.
QImage licovaStrana(const QString& sada, const QString& kod);

}  // namespace karty
