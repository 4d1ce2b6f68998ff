#pragma once
// Our own stroke lettering for the card indices: the ranks 2 to 10, J, Q, K,
// A and the F of the emblem, drawn as centre lines with a round pen, so no
// font of the system is needed and every machine draws the same pixels.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace karty {

// Width of `text` in pixels when written `vyska` pixels high (pen included)
// with a pen `pero` pixels wide.
qreal sirkaTextu(const QString& text, qreal vyska, qreal pero);

// Writes `text` centred on `stred`; the glyphs' outer height, pen included,
// is `vyska`. Characters without a glyph are skipped.
void napis(QPainter& p, const QString& text, QPointF stred, qreal vyska, qreal pero,
           const QColor& barva);

// The text written on a card's index for a rank character: "10" for "0".
QString popisHodnosti(char hodnost);

}  // namespace karty
