#include "ikony.h"

#include "paleta.h"
#include "symboly.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace karty {

namespace {

// One filled shape of the icon, drawn in order.
struct Tvar {
    QPainterPath cesta;
    QRgb barva;
};

int zaokrouhli(qreal x) { return static_cast<int>(std::lround(x)); }

QPainterPath zaoblenyObdelnik(const QRectF& r, qreal polomer)
{
    QPainterPath c;
    if (polomer > 0)
        c.addRoundedRect(r, polomer, polomer);
    else
        c.addRect(r);
    return c;
}

// A card: a black outline `pero` wide around a white face, `r` its outer
// rectangle, mapped by `t`.
void karta(QList<Tvar>& tvary, const QRectF& r, qreal pero, qreal polomer, const QTransform& t = {})
{
    tvary.append({t.map(zaoblenyObdelnik(r, polomer)), CERNA});
    tvary.append({t.map(zaoblenyObdelnik(r.adjusted(pero, pero, -pero, -pero),
                                         std::max<qreal>(0, polomer - pero))),
                  BILA});
}

// The red F of Frndal, of axis-aligned bars in whole pixels: `r` is its box,
// `tah` the bars' thickness.
void efko(QList<Tvar>& tvary, const QRect& r, int tah)
{
    QPainterPath c;
    c.addRect(QRect(r.left(), r.top(), tah, r.height()));
    c.addRect(QRect(r.left() + tah, r.top(), r.width() - tah, tah));
    const int stred = r.top() + zaokrouhli(r.height() * 0.45) - tah / 2;
    c.addRect(QRect(r.left() + tah, stred, zaokrouhli((r.width() - tah) * 0.75), tah));
    c.setFillRule(Qt::WindingFill);
    tvary.append({c.simplified(), CERVENA});
}

// The F centred in a card face `plocha`, taking `podil` of its height.
QRect boxEfka(const QRect& plocha, qreal podil, qreal stredY)
{
    const int v = std::max(5, zaokrouhli(plocha.height() * podil));
    const int s = std::max(4, zaokrouhli(v * 0.68));
    return QRect(plocha.left() + (plocha.width() - s) / 2, zaokrouhli(stredY - v / 2.0), s, v);
}

QList<Tvar> rozvrh(int S)
{
    const qreal u = S / 64.0;
    QList<Tvar> tvary;

    // The tile: a dark green rim around the table green.
    const int odsazeni = static_cast<int>(std::floor(2 * u));
    const int lem = std::max(1, zaokrouhli(1.5 * u));
    const int polomer = std::max(2, zaokrouhli(11 * u));
    const QRect dlazdice(odsazeni, odsazeni, S - 2 * odsazeni, S - 2 * odsazeni);
    tvary.append({zaoblenyObdelnik(dlazdice, polomer), TMAVE_ZELENA});
    tvary.append({zaoblenyObdelnik(dlazdice.adjusted(lem, lem, -lem, -lem), polomer - lem), ZELENA});

    if (S < 48) {
        // One card, as large as the tile allows, with the F across its face.
        const int w = zaokrouhli(S * 0.56);
        const int h = zaokrouhli(w * 96.0 / 71.0);
        const QRect r((S - w) / 2, (S - h) / 2, w, h);
        karta(tvary, r, 1, S >= 32 ? 2 : 0);
        const QRect plocha = r.adjusted(1, 1, -1, -1);
        efko(tvary, boxEfka(plocha, 0.62, plocha.top() + plocha.height() / 2.0),
             std::max(1, zaokrouhli(w * 0.16)));
        return tvary;
    }

    // The fan: two cards leaning left and right about a point below the
    // front card, which stands upright on whole pixels.
    const int w = zaokrouhli(22 * u);
    const int h = zaokrouhli(34 * u);
    const int pata = zaokrouhli(55 * u);
    const qreal pero = std::max(1, zaokrouhli(w / 20.0));
    const qreal roh = std::max(2, zaokrouhli(w / 9.0));
    const QRect predni(zaokrouhli(32 * u - w / 2.0), pata - h, w, h);
    const qreal pod = h * 0.4;
    const qreal m = w * 0.22;
    for (const char barva : {'c', 'b'}) {
        const qreal uhel = barva == 'c' ? -18 : 18;
        QTransform t;
        t.translate(32 * u, pata + pod);
        t.rotate(uhel);
        const QRectF r(-w / 2.0, -h - pod, w, h);
        karta(tvary, r, pero, roh, t);
        const qreal x = barva == 'c' ? r.left() + m * 0.45 : r.right() - m * 1.45;
        tvary.append({t.map(symbol(barva, {x, r.top() + m * 0.45, m, m})), barvaSymbolu(barva)});
    }
    karta(tvary, predni, pero, roh);
    const QRect plocha = predni.adjusted(pero, pero, -pero, -pero);
    efko(tvary, boxEfka(plocha, 0.42, predni.top() + h * 0.38), std::max(2, zaokrouhli(w * 0.13)));
    const qreal s = w * 0.26;
    const QPointF stred(predni.center().x() + 0.5, predni.top() + h * 0.77);
    tvary.append({symbol('a', {stred.x() - s / 2, stred.y() - s / 2, s, s}), barvaSymbolu('a')});
    return tvary;
}

QByteArray cislo(qreal x)
{
    return QByteArray::number(std::round(x * 1000) / 1000, 'g', 8);
}

// The path as SVG path data.
QByteArray data(const QPainterPath& cesta)
{
    QByteArray d;
    for (int i = 0; i < cesta.elementCount(); ++i) {
        const QPainterPath::Element e = cesta.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += "M" + cislo(e.x) + " " + cislo(e.y);
            break;
        case QPainterPath::LineToElement:
            d += "L" + cislo(e.x) + " " + cislo(e.y);
            break;
        case QPainterPath::CurveToElement:
            d += "C" + cislo(e.x) + " " + cislo(e.y);
            break;
        case QPainterPath::CurveToDataElement:
            d += " " + cislo(e.x) + " " + cislo(e.y);
            break;
        }
    }
    return d;
}

QByteArray barvaSvg(QRgb barva)
{
    return QColor::fromRgb(barva).name().toLatin1();
}

}  // namespace

QList<int> velikostiIkon() { return {16, 32, 48, 64, 128, 256}; }

QImage ikona(int velikost)
{
    QImage obraz(velikost, velikost, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const Tvar& t : rozvrh(velikost)) {
        p.setBrush(qcolor(t.barva));
        p.drawPath(t.cesta);
    }
    p.end();
    return obraz.convertToFormat(QImage::Format_ARGB32);
}

QByteArray ikonaSvg()
{
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
        "  <title>Frndal</title>\n";
    for (const Tvar& t : rozvrh(64))
        svg += "  <path fill=\"" + barvaSvg(t.barva) + "\" fill-rule=\"" +
               (t.cesta.fillRule() == Qt::WindingFill ? "nonzero" : "evenodd") + "\" d=\"" +
               data(t.cesta) + "\"/>\n";
    svg += "</svg>\n";
    return svg;
}

}  // namespace karty
