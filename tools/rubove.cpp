#include "rubove.h"

#include "obrys.h"
#include "paleta.h"
#include "pismo.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace karty {

namespace {

QImage dokonci(QImage karta)
{
    naPaletu(karta);
    obrys(karta);
    return karta;
}

// Red, in a white margin: a fine net, a white inner line and a diamond
// medallion with the F of Frndal. The margin makes the piles' strips look like
// the white edges of stacked cards.
QImage standardni()
{
    QImage karta = novaKarta(BILA);
    const QRect pole(4, 4, 63, 88);   // x 4..66, y 4..91: symmetric on the card
    for (int y = pole.top(); y <= pole.bottom(); ++y)
        for (int x = pole.left(); x <= pole.right(); ++x) {
            const bool sit = (x + y) % 4 == 0 || (x - y + 96) % 4 == 0;
            karta.setPixel(x, y, sit ? TMAVE_CERVENA : CERVENA);
        }
    // The field's corners rounded off by one pixel.
    for (QPoint r : {pole.topLeft(), pole.topRight(), pole.bottomLeft(), pole.bottomRight()})
        karta.setPixel(r, BILA);

    QPainter p(&karta);
    p.setPen(qcolor(BILA));
    p.setBrush(Qt::NoBrush);
    p.drawRect(pole.adjusted(2, 2, -3, -3));

    p.setRenderHint(QPainter::Antialiasing);
    const QPointF s(35.5, 48);
    const auto kosoctverec = [&](qreal rx, qreal ry) {
        return QPolygonF({{s.x(), s.y() - ry}, {s.x() + rx, s.y()}, {s.x(), s.y() + ry},
                          {s.x() - rx, s.y()}});
    };
    p.setPen(QPen(qcolor(CERVENA), 1.0));
    p.setBrush(qcolor(BILA));
    p.drawPolygon(kosoctverec(17, 25));
    p.setPen(QPen(qcolor(TMAVE_CERVENA), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(kosoctverec(13, 19));
    p.end();
    // The F in the middle.
    QPainter f(&karta);
    napis(f, QStringLiteral("F"), s, 15, 2.8, qcolor(CERVENA));
    f.end();
    return dokonci(karta);
}

// Blue to the very edge: light and dark inner lines around overlapping
// scales, each row laid over the one above it.
QImage modry()
{
    QImage karta = novaKarta(MODRA);
    QPainter p(&karta);
    p.setPen(qcolor(SVETLE_MODRA));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(3, 3, 64, 89));   // x 3..67, y 3..92
    p.setPen(qcolor(TMAVE_MODRA));
    p.drawRect(QRect(5, 5, 60, 85));
    p.setClipRect(QRect(6, 6, 59, 84));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(qcolor(SVETLE_MODRA), 1.0));
    p.setBrush(qcolor(MODRA));
    for (int rada = 0; rada < 20; ++rada)
        for (int sloupec = -1; sloupec < 8; ++sloupec)
            p.drawEllipse(QPointF(5.5 + sloupec * 10 + (rada % 2) * 5, 1.5 + rada * 5), 5.5, 5.5);
    p.end();
    return dokonci(karta);
}

// Tumbling blocks: cubes seen from a corner, in three tones of gold and
// brown, inside a brown margin.
QImage kostky()
{
    QImage karta = novaKarta(HNEDA);
    QPainter p(&karta);
    p.setPen(Qt::NoPen);
    p.setClipRect(QRect(4, 4, 63, 88));
    // Each cube is three rhombi around its centre, their edges at the slope
    // 1:2 that steps cleanly on pixels; rows 12 pixels apart, every other row
    // shifted by half a cube, so they tile without gaps.
    for (int rada = -1; rada < 10; ++rada) {
        for (int sloupec = -1; sloupec < 6; ++sloupec) {
            const int cx = 3 + sloupec * 16 + ((rada + 8) % 2) * 8;
            const int cy = 4 + rada * 12;
            const QPolygon vrch({{cx, cy - 8}, {cx + 8, cy - 4}, {cx, cy}, {cx - 8, cy - 4}});
            const QPolygon levy({{cx - 8, cy - 4}, {cx, cy}, {cx, cy + 8}, {cx - 8, cy + 4}});
            const QPolygon pravy({{cx, cy}, {cx + 8, cy - 4}, {cx + 8, cy + 4}, {cx, cy + 8}});
            p.setBrush(qcolor(ZLATA));
            p.drawPolygon(vrch);
            p.setBrush(qcolor(TMAVE_ZLATA));
            p.drawPolygon(levy);
            p.setBrush(qcolor(HNEDA));
            p.drawPolygon(pravy);
        }
    }
    p.setClipping(false);
    p.setPen(qcolor(ZLATA));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(3, 3, 64, 89));
    p.end();
    return dokonci(karta);
}

}  // namespace

QStringList jmenaRubu()
{
    return {QStringLiteral("Standardní"), QStringLiteral("Modrý"), QStringLiteral("Kostky")};
}

QImage rub(const QString& jmeno)
{
    const QStringList jmena = jmenaRubu();
    switch (jmena.indexOf(jmeno)) {
    case 0: return standardni();
    case 1: return modry();
    case 2: return kostky();
    default: return {};
    }
}

}  // namespace karty
