#pragma once
// Start-up's choice of the face set and the card back: the chosen one when it
// is on disk, else "Standardní", else the first one found; each fallback and
// each give-up told through `zprava`.

#include <QString>
#include <QStringList>
#include <functional>

namespace vyber {

using Zprava = std::function<void(const QString& text)>;

// A face set is a sub-folder of "Averzy" in one of the card roots `koreny`
// (the player's own first, the program folder last; see cards/mista.h).
// Gives false when there is none and the program must end.
bool averzy(const QStringList& koreny, QString& averz, const Zprava& zprava);

// A card back is a file "<name>.bmp" in "Reverzy" in one of the card roots.
// Gives false when there is none and the program must end.
bool reverzy(const QStringList& koreny, QString& reverz, const Zprava& zprava);

}  // namespace vyber
