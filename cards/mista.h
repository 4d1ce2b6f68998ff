#pragma once
// Where the game keeps its settings file and finds its card pictures.
//
// Run from a folder the player may write (a build folder, a copied folder),
// everything is in the program folder. Installed where the program folder
// cannot be written (under /usr, say), the settings file is the player's own,
// $XDG_CONFIG_HOME/frndal/Frndal.dat, and the player's own face sets and
// backs in $XDG_DATA_HOME/frndal/Averzy and .../Reverzy join the ones shipped
// in the program folder: one list, where the player's own wins a name both
// hold (letter case ignored).

#include <QList>
#include <QString>
#include <QStringList>

#include "cards/cesty.h"

namespace mista {

struct Mista {
    QString program;       // the program folder, ending in "/"
    bool instalovano = false;
    QString nastaveni;     // the settings file, full path
    // The folders holding "Averzy" and "Reverzy", each ending in "/": the
    // player's own first, the program folder always last.
    QStringList koreny;
};

// Decided once, at start-up. When installed, the per-user folders are made
// here (the card folders empty), so that the player finds them; what cannot
// be made is simply not there, and the settings file then cannot be written.
Mista zjisti(const QString& program);

// The process may write into the folder, and its owner's write permission bit
// is set (a folder root may write but marked read-only counts as read-only).
bool lzePsat(const QString& slozka);

// The player's home: $HOME when it holds an absolute path, else (unset,
// empty, relative) the home the password database gives, as GLib takes it;
// "/" when even that has none.
QString domov();

// The XDG base folders: the variable when it holds an absolute path that is
// no file, else the default below the home (".config", ".local/share").
QString konfigurace();
QString data();

// Some root holds `jmeno` ("Averzy", "Reverzy") as a folder.
bool maSlozku(const QStringList& koreny, const QString& jmeno);

// A face set's or card back's name the game offers and may choose: a name
// (cesty::jeJmeno) that the settings file can hold, so that the choice can be
// stored (nastaveni::lzeUlozitJmeno).
bool lzeZvolit(const QString& jmeno);

// The face sets: the folders of every root's "Averzy" in listing order,
// without hidden ones and names the game may not choose (lzeZvolit); of a
// name in two roots only the earlier root's. Each entry's `koren` tells the root.
QList<cesty::Polozka> sady(const QStringList& koreny);

// Every entry named "*.bmp" in the roots' "Reverzy", of any kind, in listing
// order; of a file name in two roots only the earlier root's.
QList<cesty::Polozka> reverzy(const QStringList& koreny);

// The folder of face set `sada`: in the first root that holds it as a folder,
// else where the program folder would hold it.
QString sada(const QStringList& koreny, const QString& sada);

// The picture of card `kod` ("F" the empty place) in face set `sada`, and the
// picture of card back `jmeno`. Empty, a file that cannot load, when the set
// or back is no name (empty, a path), so nothing outside the card folders is
// ever shown.
QString karta(const QStringList& koreny, const QString& sada, const QString& kod);
QString reverz(const QStringList& koreny, const QString& jmeno);

}  // namespace mista
