#pragma once
// The four suit symbols as our own vector shapes, and the suits' colours.
// Suits are the card code's second character: 'a' hearts, 'b' diamonds,
// 'c' spades, 'd' clubs.

#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QRgb>

namespace karty {

// The symbol of `barva` filling the rectangle `r` (upright).
QPainterPath symbol(char barva, const QRectF& r);

bool jeCervena(char barva);
QRgb barvaSymbolu(char barva);        // red or black
QRgb tmavaBarvaSymbolu(char barva);   // its darker or softer companion for details

// Fills the symbol of `barva` in its colour; `obrat` turns it upside down
// about its own centre.
void kresliSymbol(QPainter& p, char barva, const QRectF& r, bool obrat = false);

}  // namespace karty
