#include "licove.h"

#include "figury.h"
#include "obrys.h"
#include "paleta.h"
#include "pismo.h"
#include "symboly.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <vector>

namespace karty {

namespace {

const QString STANDARDNI = QStringLiteral("Standardní");
const QString VELKE = QStringLiteral("Velké");

// Everything in the top half is drawn once into a clear layer and put on the
// card twice, the second time turned by half a circle: pixel (x, y) goes to
// (70 - x, 95 - y), so both ends of the card match to the pixel.
QImage novaVrstva()
{
    QImage vrstva(SIRKA, VYSKA, QImage::Format_ARGB32_Premultiplied);
    vrstva.fill(Qt::transparent);
    return vrstva;
}

void polozDvakrat(QPainter& p, const QImage& vrstva)
{
    p.drawImage(0, 0, vrstva);
    p.drawImage(0, 0, vrstva.mirrored(true, true));
}

QImage dokonci(QImage karta)
{
    naPaletu(karta);
    obrys(karta);
    return karta;
}

// --- Standardní --------------------------------------------------------------

// Pip columns and rows, as centres. The rows of the top half pair with those
// of the bottom half (y + y' = 96), the middle row is 48.
constexpr qreal LEVY = 22.0;
constexpr qreal STREDNI = 35.5;
constexpr qreal PRAVY = 49.0;
constexpr qreal HORNI = 15.0;
constexpr qreal TRETINA = 37.0;     // second of four rows
constexpr qreal CTVRTINA = 31.5;    // halfway between the top and the middle
constexpr qreal DESITKA = 26.0;     // the ten's extra pip between the first two rows
constexpr qreal PROSTREDEK = 48.0;
constexpr qreal PIP_SIRKA = 11.0;
constexpr qreal PIP_VYSKA = 12.0;

struct Rozmisteni {
    std::vector<QPointF> nahore;   // drawn in the top half and turned into the bottom half
    std::vector<QPointF> jednou;   // drawn once, upright: the middle row and the seven's odd pip
};

Rozmisteni rozmisteni(char hodnost)
{
    const QPointF s1(STREDNI, HORNI), l1(LEVY, HORNI), p1(PRAVY, HORNI);
    const QPointF l2(LEVY, TRETINA), p2(PRAVY, TRETINA);
    const QPointF sm(STREDNI, PROSTREDEK), lm(LEVY, PROSTREDEK), pm(PRAVY, PROSTREDEK);
    switch (hodnost) {
    case '2': return {{s1}, {}};
    case '3': return {{s1}, {sm}};
    case '4': return {{l1, p1}, {}};
    case '5': return {{l1, p1}, {sm}};
    case '6': return {{l1, p1}, {lm, pm}};
    case '7': return {{l1, p1}, {lm, pm, {STREDNI, CTVRTINA}}};
    case '8': return {{l1, p1, {STREDNI, CTVRTINA}}, {lm, pm}};
    case '9': return {{l1, p1, l2, p2}, {sm}};
    case '0': return {{l1, p1, l2, p2, {STREDNI, DESITKA}}, {}};
    default: return {};
    }
}

QRectF kolem(QPointF stred, qreal sirka, qreal vyska)
{
    return {stred.x() - sirka / 2, stred.y() - vyska / 2, sirka, vyska};
}

void rohovyIndex(QPainter& p, char hodnost, char barva)
{
    napis(p, popisHodnosti(hodnost), {7.0, 9.0}, 10.0, 1.7, qcolor(barvaSymbolu(barva)));
    kresliSymbol(p, barva, kolem({7.0, 19.5}, 7.0, 8.0));
}

void eso(QPainter& p, char barva)
{
    const QRectF r = kolem({STREDNI, PROSTREDEK}, 30, 33);
    const QPainterPath tvar = symbol(barva, r);
    // A fine line following the symbol's outline a few pixels off, in a soft
    // tone of its colour.
    QPainterPathStroker obtah;
    obtah.setWidth(7.0);
    obtah.setJoinStyle(Qt::RoundJoin);
    obtah.setCapStyle(Qt::RoundCap);
    const QPainterPath ozvena = obtah.createStroke(tvar).united(tvar).simplified();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(qcolor(jeCervena(barva) ? RUZOVA : SVETLE_SEDA), 1.0));
    p.drawPath(ozvena);
    p.restore();
    kresliSymbol(p, barva, r);
}

QImage standardni(char hodnost, char barva)
{
    QImage karta = novaKarta(BILA);
    QPainter p(&karta);
    QImage vrstva = novaVrstva();
    {
        QPainter v(&vrstva);
        rohovyIndex(v, hodnost, barva);
        if (hodnost == 'J' || hodnost == 'Q' || hodnost == 'K') {
            // The court figure, framed, meets its turned twin on the middle line.
            v.setClipRect(QRectF(0, 0, SIRKA, PROSTREDEK));
            const QRgb ramecek = tmavaBarvaSymbolu(barva);
            v.setPen(QPen(qcolor(ramecek), 1.0));
            v.drawLine(QPointF(13.5, 7.5), QPointF(57.5, 7.5));
            v.drawLine(QPointF(13.5, 7.5), QPointF(13.5, 48));
            v.drawLine(QPointF(57.5, 7.5), QPointF(57.5, 48));
            v.setClipRect(QRectF(14, 8, 43, PROSTREDEK - 8));
            v.translate(0, 1.5);   // the crown's top clear of the frame
            kresliFiguru(v, hodnost, barva);
            v.resetTransform();
            v.setClipping(false);
            v.setPen(QPen(qcolor(ramecek), 1.0));
            v.drawLine(QPointF(14, 47.5), QPointF(57, 47.5));
            kresliSymbol(v, barva, kolem({19.0, 13.0}, 7.0, 8.0));
        } else {
            for (QPointF s : rozmisteni(hodnost).nahore)
                kresliSymbol(v, barva, kolem(s, PIP_SIRKA, PIP_VYSKA));
        }
    }
    polozDvakrat(p, vrstva);
    if (hodnost == 'A')
        eso(p, barva);
    for (QPointF s : rozmisteni(hodnost).jednou)
        kresliSymbol(p, barva, kolem(s, PIP_SIRKA, PIP_VYSKA));
    p.end();
    return dokonci(karta);
}

// --- Velké -------------------------------------------------------------------

QImage velka(char hodnost, char barva)
{
    QImage karta = novaKarta(BILA);
    QPainter p(&karta);
    const QColor barvaTextu = qcolor(barvaSymbolu(barva));
    constexpr qreal vyska = 27.0;
    constexpr qreal pero = 4.0;
    const QString text = popisHodnosti(hodnost);
    napis(p, text, {5.0 + sirkaTextu(text, vyska, pero) / 2, 18.5}, vyska, pero, barvaTextu);
    kresliSymbol(p, barva, {42, 6, 22, 24});

    if (hodnost == 'J' || hodnost == 'Q' || hodnost == 'K') {
        // The same bust as in the standard set, larger and upright only.
        p.setClipRect(VNITREK);
        p.translate(STREDNI, 37);
        p.scale(1.25, 1.25);
        p.translate(-STREDNI, -7);
        kresliFiguru(p, hodnost, barva);
    } else {
        kresliSymbol(p, barva, kolem({STREDNI, 64}, 38, 40));
    }
    p.end();
    return dokonci(karta);
}

// --- the empty place ---------------------------------------------------------

QImage prazdneMisto()
{
    QImage karta = novaKarta(ZELENA);
    QPainter p(&karta);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(qcolor(TMAVE_ZELENA), 1.0));
    p.drawRoundedRect(QRectF(4.5, 4.5, 62, 87), 4, 4);
    p.end();
    return dokonci(karta);
}

}  // namespace

QStringList kodyKaret()
{
    QStringList kody;
    for (const char* h = HODNOSTI; *h; ++h)
        for (const char* b = BARVY; *b; ++b)
            kody << QString(QChar::fromLatin1(*h)) + QChar::fromLatin1(*b);
    return kody;
}

QStringList jmenaSad() { return {STANDARDNI, VELKE}; }

QImage licovaStrana(const QString& sada, const QString& kod)
{
    if (!jmenaSad().contains(sada))
        return {};
    if (kod == QLatin1String("F"))
        return prazdneMisto();
    if (!kodyKaret().contains(kod))
        return {};
    const char hodnost = kod[0].toLatin1();
    const char barva = kod[1].toLatin1();
    return sada == STANDARDNI ? standardni(hodnost, barva) : velka(hodnost, barva);
}

}  // namespace karty
