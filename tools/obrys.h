#pragma once
// The shape every card picture shares: 71 x 96, the three outermost pixels of
// each corner left to the table, and a one-pixel black border that rounds
// the corners off.

#include <QImage>
#include <QRect>

namespace karty {

constexpr int SIRKA = 71;
constexpr int VYSKA = 96;

// Everything inside the border; the four pixels it cuts off at the corners
// are overwritten by `obrys`.
constexpr QRect VNITREK(1, 1, SIRKA - 2, VYSKA - 2);

// A 71 x 96 picture filled with `vypln`.
QImage novaKarta(QRgb vypln);

// Puts the table-green corners and the black border over `karta`.
void obrys(QImage& karta);

}  // namespace karty
