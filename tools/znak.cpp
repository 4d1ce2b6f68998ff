#include "znak.h"

#include "paleta.h"
#include "pismo.h"
#include "symboly.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace karty {

namespace {

// The emblem is drawn four times larger and scaled down, for smooth edges.
constexpr int NASOBEK = 4;

// One card of the fan, `sirka` x `vyska`, turned by `uhel` degrees about a
// point `pod` below the middle of its bottom edge, as cards held in a hand.
void karta(QPainter& p, qreal sirka, qreal vyska, qreal pod)
{
    p.setPen(QPen(qcolor(CERNA), sirka / 16));
    p.setBrush(qcolor(BILA));
    p.drawRoundedRect(QRectF(-sirka / 2, -vyska - pod, sirka, vyska), sirka / 9, sirka / 9);
}

// The fan: a card leaning left with a spade, one leaning right with a
// diamond, and the front card upright with a red F over a heart. `pata` is
// the middle of the front card's bottom edge.
void vejir(QPainter& p, QPointF pata, qreal sirka, qreal vyska)
{
    const qreal pod = vyska * 0.4;
    const qreal m = sirka * 0.22;
    for (const auto& [uhel, barva] : {std::pair{-18.0, 'c'}, std::pair{18.0, 'b'}}) {
        p.save();
        p.translate(pata + QPointF(0, pod));
        p.rotate(uhel);
        karta(p, sirka, vyska, pod);
        const qreal x = barva == 'c' ? -sirka / 2 + m * 0.45 : sirka / 2 - m * 1.45;
        kresliSymbol(p, barva, {x, -vyska - pod + m * 0.45, m, m});
        p.restore();
    }
    p.save();
    p.translate(pata);
    karta(p, sirka, vyska, 0);
    p.restore();

    const QPointF stred(pata.x(), pata.y() - vyska / 2);
    napis(p, QStringLiteral("F"), stred - QPointF(0, vyska * 0.12), vyska * 0.42, sirka * 0.13,
          qcolor(CERVENA));
    const qreal s = sirka * 0.26;
    kresliSymbol(p, 'a', {stred.x() - s / 2, stred.y() + vyska * 0.27 - s / 2, s, s});
}

QImage zmensi(const QImage& velky)
{
    return velky.scaled(velky.width() / NASOBEK, velky.height() / NASOBEK, Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

}  // namespace

QImage znak()
{
    QImage velky(35 * NASOBEK, 64 * NASOBEK, QImage::Format_RGB32);
    velky.fill(ZELENA);
    QPainter p(&velky);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(NASOBEK, NASOBEK);
    p.setPen(QPen(qcolor(TMAVE_ZELENA), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 34, 63));
    vejir(p, {17.5, 33}, 13, 22);
    napis(p, QStringLiteral("F"), {17.5, 50}, 18, 3.6, qcolor(ZLATA));
    p.end();
    return zmensi(velky);
}

}  // namespace karty
