/*
 * Suit symbols are built as paths in the unit square. `symbol` stretches the chosen shape onto a
 * rectangle, and `kresliSymbol` fills it smoothly in the suit's colour. Hearts and diamonds are
 * red; any other character counts as black, and an unknown suit gives an empty path, so nothing is
 * drawn.
 */
#include "symboly.h"

#include "paleta.h"

#include <QTransform>

namespace karty {

namespace {

// Each shape is drawn in the unit square and then stretched to the rectangle.
QPainterPath srdce()
{
    // Four curves run from the bottom point up around the left lobe, into the dip at (0.5, 0.22),
    // and around the right lobe back down.
    QPainterPath c;
    c.moveTo(0.5, 1.0);
    c.cubicTo(0.36, 0.80, 0.0, 0.62, 0.0, 0.30);
    c.cubicTo(0.0, 0.06, 0.36, -0.06, 0.5, 0.22);
    c.cubicTo(0.64, -0.06, 1.0, 0.06, 1.0, 0.30);
    c.cubicTo(1.0, 0.62, 0.64, 0.80, 0.5, 1.0);
    c.closeSubpath();
    return c;
}

QPainterPath kara()
{
    // Gently hollow sides, so the diamond does not look like a square on edge.
    QPainterPath c;
    c.moveTo(0.5, 0.0);
    c.quadTo(0.62, 0.30, 0.92, 0.5);
    c.quadTo(0.62, 0.70, 0.5, 1.0);
    c.quadTo(0.38, 0.70, 0.08, 0.5);
    c.quadTo(0.38, 0.30, 0.5, 0.0);
    c.closeSubpath();
    return c;
}

QPainterPath nozka()
{
    QPainterPath c;
    c.moveTo(0.46, 0.62);
    c.quadTo(0.45, 0.90, 0.30, 1.0);
    c.lineTo(0.70, 1.0);
    c.quadTo(0.55, 0.90, 0.54, 0.62);
    c.closeSubpath();
    return c;
}

QPainterPath piky()
{
    QPainterPath c;
    c.moveTo(0.5, 0.0);
    c.cubicTo(0.62, 0.18, 1.0, 0.34, 1.0, 0.60);
    c.cubicTo(1.0, 0.84, 0.68, 0.90, 0.5, 0.70);
    c.cubicTo(0.32, 0.90, 0.0, 0.84, 0.0, 0.60);
    c.cubicTo(0.0, 0.34, 0.38, 0.18, 0.5, 0.0);
    c.closeSubpath();
    // Uniting body and stem gives one outline with no seam between them.
    return c.united(nozka());
}

QPainterPath krize()
{
    QPainterPath c;
    // Three overlapping circles; the small middle circle fills the gap between them, where the
    // stem joins.
    const qreal r = 0.235;
    c.addEllipse(QPointF(0.5, 0.25), r, r);
    c.addEllipse(QPointF(0.25, 0.58), r, r);
    c.addEllipse(QPointF(0.75, 0.58), r, r);
    QPainterPath stred;
    stred.addEllipse(QPointF(0.5, 0.52), 0.14, 0.14);
    return c.united(stred).united(nozka());
}

}  // namespace

QPainterPath symbol(char barva, const QRectF& r)
{
    QPainterPath c;
    switch (barva) {
    case 'a': c = srdce(); break;
    case 'b': c = kara(); break;
    case 'c': c = piky(); break;
    case 'd': c = krize(); break;
    default: return {};
    }
    // Maps (u, v) to (left + u × width, top + v × height). For the rectangle (42, 6, 22, 24), the
    // heart's point (0.5, 1) lands at (53, 30).
    return QTransform(r.width(), 0, 0, r.height(), r.left(), r.top()).map(c);
}

bool jeCervena(char barva) { return barva == 'a' || barva == 'b'; }

QRgb barvaSymbolu(char barva) { return jeCervena(barva) ? CERVENA : CERNA; }

// Spades and clubs use grey rather than a darker black.
QRgb tmavaBarvaSymbolu(char barva) { return jeCervena(barva) ? TMAVE_CERVENA : SEDA; }

void kresliSymbol(QPainter& p, char barva, const QRectF& r, bool obrat)
{
    QPainterPath tvar = symbol(barva, r);
    if (obrat) {
        const QPointF s = r.center();
        // A point reflection about the rectangle's centre: (x, y) goes to (2sx - x, 2sy - y).
        tvar = QTransform(-1, 0, 0, -1, 2 * s.x(), 2 * s.y()).map(tvar);
    }
    // The caller's pen, brush and render hints come back unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(qcolor(barvaSymbolu(barva)));
    p.drawPath(tvar);
    p.restore();
}

}  // namespace karty
