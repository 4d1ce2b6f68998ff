#pragma once
// The sixteen colours of the default card pictures. The help text tells players
// that the "Standardní" faces get by with sixteen colours; every default
// picture is drawn smoothly and then brought onto this palette.

#include <QColor>
#include <QImage>

namespace karty {

constexpr QRgb BILA = qRgb(255, 255, 255);
constexpr QRgb CERNA = qRgb(0, 0, 0);
constexpr QRgb ZELENA = qRgb(0, 128, 0);            // the table
constexpr QRgb TMAVE_ZELENA = qRgb(0, 88, 0);
constexpr QRgb CERVENA = qRgb(208, 0, 0);
constexpr QRgb TMAVE_CERVENA = qRgb(120, 0, 0);
constexpr QRgb RUZOVA = qRgb(244, 176, 176);
constexpr QRgb SEDA = qRgb(128, 128, 128);
constexpr QRgb SVETLE_SEDA = qRgb(204, 204, 204);
constexpr QRgb ZLATA = qRgb(244, 196, 40);
constexpr QRgb TMAVE_ZLATA = qRgb(168, 112, 0);
constexpr QRgb MODRA = qRgb(40, 72, 184);
constexpr QRgb TMAVE_MODRA = qRgb(16, 32, 104);
constexpr QRgb SVETLE_MODRA = qRgb(160, 184, 236);
constexpr QRgb PLETOVA = qRgb(252, 216, 176);
constexpr QRgb HNEDA = qRgb(104, 56, 24);

inline QColor qcolor(QRgb rgb) { return QColor::fromRgb(rgb); }

// Every pixel becomes the nearest palette colour, so the soft edges of the
// drawing turn into the palette's in-between shades.
void naPaletu(QImage& obraz);

}  // namespace karty
