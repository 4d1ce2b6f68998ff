/*
 * Lettering drawn from hand-made stroke paths rather than a font. `znak` gives each character a
 * path inside a box 12 units high and its own advance width. `sirkaVJednotkach` adds those widths
 * with 1.6-unit gaps between them. `sirkaTextu` and `napis` scale the result by (vyska - pero) /
 * 12, so that half a round pen on each side brings the outer height to `vyska`. A character
 * without a glyph has width 0 and is skipped both when measuring and when drawing, so the two
 * always agree.
 */
#include "pismo.h"

#include <QPainterPath>
#include <QTransform>

namespace karty {

namespace {

// Glyphs are drawn in a box 12 units high; the width is each glyph's own.
constexpr qreal VYSKA_ZNAKU = 12.0;
// The gap between neighbouring glyphs, in glyph units, so it scales with the glyphs.
constexpr qreal MEZERA = 1.6;

struct Znak {
    QPainterPath cesta;
    qreal sirka = 0;
};

// Shared by '6' and '9': an open hook running from the top right down the left side, and a closed
// bowl filling the lower part of the box.
Znak sestka()
{
    QPainterPath c;
    c.moveTo(6.9, 1.2);
    c.cubicTo(6.2, 0.3, 5.2, 0.0, 4.2, 0.0);
    c.cubicTo(1.6, 0.0, 0.4, 3.0, 0.4, 7.6);
    c.addEllipse(QRectF(0.4, 4.6, 7.2, 7.4));
    return {c, 8};
}

Znak znak(QChar z)
{
    QPainterPath c;
    switch (z.unicode()) {
    case '1':
        c.moveTo(0.4, 2.8);
        c.lineTo(3.4, 0.0);
        c.lineTo(3.4, 12.0);
        return {c, 3.8};
    case '0':   // the narrow nought of the ten
        c.addEllipse(QRectF(0.0, 0.0, 6.4, 12.0));
        return {c, 6.4};
    case '2':
        c.moveTo(0.6, 3.2);
        c.cubicTo(0.6, -0.8, 7.4, -0.8, 7.4, 3.3);
        c.cubicTo(7.4, 6.0, 2.6, 8.0, 0.4, 12.0);
        c.lineTo(7.7, 12.0);
        return {c, 8};
    case '3':
        c.moveTo(0.6, 1.6);
        c.cubicTo(1.8, -0.4, 7.1, -0.5, 7.1, 2.9);
        c.cubicTo(7.1, 5.0, 5.2, 5.6, 3.2, 5.6);
        c.cubicTo(5.8, 5.6, 7.6, 6.6, 7.6, 8.8);
        c.cubicTo(7.6, 12.7, 1.4, 12.9, 0.4, 10.2);
        return {c, 8};
    case '4':
        c.moveTo(5.8, 12.0);
        c.lineTo(5.8, 0.0);
        c.lineTo(0.3, 8.4);
        c.lineTo(7.8, 8.4);
        return {c, 8};
    case '5':
        c.moveTo(7.2, 0.0);
        c.lineTo(1.3, 0.0);
        c.lineTo(0.9, 5.4);
        c.cubicTo(1.9, 4.7, 2.9, 4.4, 4.0, 4.4);
        c.cubicTo(6.5, 4.4, 7.6, 6.2, 7.6, 8.2);
        c.cubicTo(7.6, 10.8, 5.8, 12.0, 3.8, 12.0);
        c.cubicTo(2.2, 12.0, 1.0, 11.3, 0.4, 10.1);
        return {c, 8};
    case '6':
        return sestka();
    case '7':
        c.moveTo(0.4, 0.0);
        c.lineTo(7.6, 0.0);
        c.cubicTo(5.0, 3.6, 3.4, 7.2, 3.0, 12.0);
        return {c, 8};
    case '8':
        c.addEllipse(QRectF(1.0, 0.0, 6.0, 5.4));
        c.addEllipse(QRectF(0.4, 5.4, 7.2, 6.6));
        return {c, 8};
    case '9': {   // the six turned over
        Znak s = sestka();
        // A half turn about the box's centre maps (x, y) to (8 - x, 12 - y). The bowl at y 4.6..12
        // moves to y 0..7.4 and the hook hangs from the bottom; the width stays 8.
        s.cesta = QTransform(-1, 0, 0, -1, s.sirka, VYSKA_ZNAKU).map(s.cesta);
        return s;
    }
    case 'J':
        c.moveTo(2.6, 0.0);
        c.lineTo(7.4, 0.0);
        c.moveTo(6.2, 0.0);
        c.lineTo(6.2, 8.4);
        c.cubicTo(6.2, 11.0, 5.0, 12.0, 3.3, 12.0);
        c.cubicTo(1.7, 12.0, 0.6, 11.0, 0.4, 9.4);
        return {c, 7.4};
    case 'Q':
        c.addEllipse(QRectF(0.2, 0.0, 7.6, 12.0));
        c.moveTo(4.6, 8.4);
        // The tail reaches past the 8-unit advance and the 12-unit height, but only the advance
        // counts in measuring.
        c.lineTo(8.2, 12.6);
        return {c, 8};
    case 'K':
        c.moveTo(1.0, 0.0);
        c.lineTo(1.0, 12.0);
        c.moveTo(7.4, 0.0);
        c.lineTo(1.2, 7.2);
        c.moveTo(3.4, 4.8);
        c.lineTo(7.6, 12.0);
        return {c, 8};
    case 'A':
        c.moveTo(0.3, 12.0);
        c.lineTo(4.0, 0.0);
        c.lineTo(7.7, 12.0);
        c.moveTo(1.6, 8.0);
        c.lineTo(6.4, 8.0);
        return {c, 8};
    case 'F':
        c.moveTo(7.2, 0.0);
        c.lineTo(1.0, 0.0);
        c.lineTo(1.0, 12.0);
        c.moveTo(1.0, 5.6);
        c.lineTo(5.8, 5.6);
        return {c, 7.2};
    default:
        // An empty path with width 0 is the "no glyph" mark that both loops below test for.
        return {};
    }
}

qreal sirkaVJednotkach(const QString& text)
{
    qreal sirka = 0;
    int pocet = 0;
    for (QChar z : text) {
        const Znak g = znak(z);
        if (g.sirka <= 0)
            continue;
        sirka += g.sirka;
        ++pocet;
    }
    // For "10": 3.8 + 6.4 + 1.6 = 11.8 units; the gap is counted only between drawn glyphs.
    return pocet > 0 ? sirka + MEZERA * (pocet - 1) : 0;
}

}  // namespace

qreal sirkaTextu(const QString& text, qreal vyska, qreal pero)
{
    // The pen is added once, since half of it sticks out at each end. For "10" at height 10 with
    // pen 1.7: 11.8 × 8.3 / 12 + 1.7 ≈ 9.86 pixels.
    const qreal meritko = (vyska - pero) / VYSKA_ZNAKU;
    return sirkaVJednotkach(text) * meritko + pero;
}

void napis(QPainter& p, const QString& text, QPointF stred, qreal vyska, qreal pero,
           const QColor& barva)
{
    const qreal meritko = (vyska - pero) / VYSKA_ZNAKU;
    // Centring uses the width of the stroke centre lines only; the pen overhangs both ends
    // equally, so the centre stays put.
    qreal x = stred.x() - sirkaVJednotkach(text) * meritko / 2;
    const qreal y = stred.y() - VYSKA_ZNAKU * meritko / 2;

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(barva, pero, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (QChar z : text) {
        const Znak g = znak(z);
        if (g.sirka <= 0)
            continue;
        // The path is mapped rather than the painter scaled, so the pen keeps
        // its width in pixels.
        p.drawPath(QTransform(meritko, 0, 0, meritko, x, y).map(g.cesta));
        // Advance by the glyph's width plus one gap, both scaled.
        x += (g.sirka + MEZERA) * meritko;
    }
    p.restore();
}

QString popisHodnosti(char hodnost)
{
    // '0' is the ten's rank character, so it alone is written as two glyphs.
    return hodnost == '0' ? QStringLiteral("10") : QString(QChar::fromLatin1(hodnost));
}

}  // namespace karty
