#pragma once
// The default card backs, each our own pattern. The bottom three rows of a
// back are what the piles show as the edges of the cards beneath the top one.

#include <QImage>
#include <QString>
#include <QStringList>

namespace karty {

// The names of the backs, as their files are called; "Standardní" first.
QStringList jmenaRubu();

// The back called `jmeno`; a null image for an unknown name.
QImage rub(const QString& jmeno);

}  // namespace karty
