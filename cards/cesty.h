#pragma once
// Names below the program folder, as the game sees them: matched without regard
// to letter case, and listed in the order Windows file systems list them.

#include <QList>
#include <QString>

namespace cesty {

struct Polozka {
    QString jmeno;   // the name as written on disk
    bool slozka;     // a folder (a symbolic link counts as what it points to)
    int koren = 0;   // which of the folders listed together holds it
};

// Every entry of `slozka` except "." and "..", hidden ones (names starting
// with ".") included, ordered by the names compared code point by code point,
// each by its simple upper-case form ("ß" stays "ß"), ties broken by the
// exact name.
// A folder that does not exist or cannot be read lists nothing.
QList<Polozka> vypis(const QString& slozka);
// The entries of several folders in one listing, in that order; an entry
// found in two of them is listed once for each, the earlier folder's first.
QList<Polozka> vypis(const QStringList& slozky);

// `relativni` ("Averzy/Standardní/2a.bmp", parts joined with "/") found below
// `cesta` (the program folder, ending in "/") part by part: a part written
// exactly as on disk wins, otherwise the first entry in listing order whose
// name equals it without regard to case. Parts that do not exist are kept as
// written, so the result is always a full path, existing or not.
QString najdi(const QString& cesta, const QString& relativni);

// A name that may stand for a face set or a card back read from the settings
// file: not empty, not "." or "..", and holding neither "/" nor "\".
// Anything else would lead outside the card folders and counts as missing.
bool jeJmeno(const QString& jmeno);

// The part of a file name before its first ".": "moje.nove.bmp" gives "moje".
QString depr(const QString& jmeno);

}  // namespace cesty
