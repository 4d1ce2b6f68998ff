#pragma once
// The program icon at every size the desktop's icon theme asks for: a fan of
// cards on a rounded table-green tile, the front card marked with a red F.
// Each size is laid out on its own pixel grid, so that the straight edges fall
// on whole pixels; below 48 pixels the fan gives way to one larger card.

#include <QByteArray>
#include <QImage>
#include <QList>

namespace karty {

// The sizes installed into the hicolor theme.
QList<int> velikostiIkon();

// The icon `velikost` pixels square, clear around the tile.
QImage ikona(int velikost);

// The scalable icon: the 64-pixel layout as an SVG document.
QByteArray ikonaSvg();

}  // namespace karty
