#include "figury.h"

#include "paleta.h"
#include "symboly.h"

#include <QPainterPath>

namespace karty {

namespace {

constexpr qreal STRED = 35.5;   // the card's vertical axis

// The colours of one figure. Hearts and spades wear robes of their own
// colour with gold trim, diamonds and clubs gold robes trimmed in theirs, so
// the two suits of a colour tell apart at a glance.
struct Odev {
    QRgb roucho;
    QRgb lem;
    QRgb rodova;   // red or blue: the cap, the jewels
    QRgb obrys;
};

Odev odev(char barva)
{
    const QRgb rodova = jeCervena(barva) ? CERVENA : MODRA;
    const QRgb tmava = jeCervena(barva) ? TMAVE_CERVENA : TMAVE_MODRA;
    if (barva == 'a' || barva == 'c')
        return {rodova, ZLATA, rodova, tmava};
    return {ZLATA, rodova, rodova, tmava};
}

void vypln(QPainter& p, const QPainterPath& tvar, QRgb barva, QRgb obrys, qreal pero = 0.8)
{
    p.setBrush(qcolor(barva));
    p.setPen(QPen(qcolor(obrys), pero, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tvar);
}

void cara(QPainter& p, QPointF a, QPointF b, QRgb barva, qreal pero)
{
    p.setPen(QPen(qcolor(barva), pero, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

QPainterPath elipsa(QPointF stred, qreal rx, qreal ry)
{
    QPainterPath t;
    t.addEllipse(stred, rx, ry);
    return t;
}

// The head: an oval 11 wide, from y = 19 to 32.
const QPointF HLAVA(STRED, 25.5);
constexpr qreal HLAVA_RX = 5.6;
constexpr qreal HLAVA_RY = 6.6;

void roucho(QPainter& p, const Odev& o)
{
    QPainterPath t;
    t.moveTo(15, 56);
    t.lineTo(15, 44);
    t.cubicTo(15, 39.5, 19, 37, 25, 36);
    t.lineTo(46, 36);
    t.cubicTo(52, 37, 56, 39.5, 56, 44);
    t.lineTo(56, 56);
    t.closeSubpath();
    vypln(p, t, o.roucho, o.obrys);

    // Trim along both shoulders and down the middle.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(qcolor(o.lem), 1.6, Qt::SolidLine, Qt::FlatCap));
    QPainterPath lem;
    lem.moveTo(18, 56);
    lem.lineTo(18, 45);
    lem.cubicTo(18, 41.5, 20.5, 39.5, 25.5, 38.8);
    lem.moveTo(53, 56);
    lem.lineTo(53, 45);
    lem.cubicTo(53, 41.5, 50.5, 39.5, 45.5, 38.8);
    p.drawPath(lem);
    QPainterPath pas;
    pas.addRect(QRectF(33.5, 38, 4, 18));
    vypln(p, pas, o.lem, o.obrys, 0.7);

    // The neck.
    QPainterPath krk;
    krk.addRect(QRectF(33, 30, 5, 7));
    vypln(p, krk, PLETOVA, HNEDA, 0.6);
}

void oblicej(QPainter& p)
{
    vypln(p, elipsa(HLAVA, HLAVA_RX, HLAVA_RY), PLETOVA, HNEDA);
    p.setPen(Qt::NoPen);
    p.setBrush(qcolor(TMAVE_MODRA));
    p.drawEllipse(QPointF(33.4, 25.2), 0.8, 0.9);
    p.drawEllipse(QPointF(37.6, 25.2), 0.8, 0.9);
    cara(p, {35.6, 25.8}, {35.1, 28.0}, HNEDA, 0.7);
    cara(p, {34.3, 29.8}, {36.7, 29.8}, CERVENA, 0.9);
}

// Hair over the top of the head: the part of the head above `y`.
void ofina(QPainter& p, qreal y, QRgb barva)
{
    QPainterPath nad;
    nad.addRect(QRectF(STRED - 8, HLAVA.y() - 10, 16, y - (HLAVA.y() - 10)));
    vypln(p, elipsa(HLAVA, HLAVA_RX, HLAVA_RY).intersected(nad), barva, HNEDA, 0.6);
}

void ruka(QPainter& p, QPointF kde)
{
    vypln(p, elipsa(kde, 2.2, 2.0), PLETOVA, HNEDA, 0.6);
}

void kral(QPainter& p, const Odev& o)
{
    // Grey hair behind the head, then the robe with an ermine collar.
    vypln(p, elipsa({STRED, 26.5}, 6.6, 7.0), SVETLE_SEDA, SEDA);
    roucho(p, o);
    QPainterPath hermelin;
    hermelin.moveTo(24.5, 36);
    hermelin.quadTo(STRED, 47, 46.5, 36);
    hermelin.closeSubpath();
    vypln(p, hermelin, BILA, SEDA);
    p.setPen(Qt::NoPen);
    p.setBrush(qcolor(CERNA));
    for (QPointF s : {QPointF(28.5, 38.0), QPointF(STRED, 40.8), QPointF(42.5, 38.0)})
        p.drawRect(QRectF(s.x() - 0.5, s.y() - 0.8, 1.0, 1.8));

    oblicej(p);
    ofina(p, 21.5, SVETLE_SEDA);

    QPainterPath vousy;
    vousy.moveTo(29.9, 26.5);
    vousy.cubicTo(30, 33.5, 32.5, 36.6, STRED, 37.2);
    vousy.cubicTo(38.5, 36.6, 41, 33.5, 41.1, 26.5);
    vousy.quadTo(39.5, 29.5, STRED, 28.8);
    vousy.quadTo(31.5, 29.5, 29.9, 26.5);
    vousy.closeSubpath();
    vypln(p, vousy, SVETLE_SEDA, SEDA, 0.7);
    cara(p, {34.2, 31.0}, {36.8, 31.0}, CERVENA, 0.9);

    QPainterPath koruna;
    koruna.moveTo(29.5, 20.2);
    koruna.lineTo(29.0, 9.5);
    koruna.lineTo(32.3, 13.8);
    koruna.lineTo(STRED, 8.0);
    koruna.lineTo(38.7, 13.8);
    koruna.lineTo(42.0, 9.5);
    koruna.lineTo(41.5, 20.2);
    koruna.closeSubpath();
    vypln(p, koruna, ZLATA, TMAVE_ZLATA);
    cara(p, {29.6, 17.2}, {41.4, 17.2}, TMAVE_ZLATA, 0.7);
    for (QPointF s : {QPointF(29.0, 9.0), QPointF(STRED, 7.4), QPointF(42.0, 9.0)})
        vypln(p, elipsa(s, 1.1, 1.1), ZLATA, TMAVE_ZLATA, 0.6);
    vypln(p, elipsa({STRED, 18.7}, 1.3, 1.1), o.rodova, o.obrys, 0.5);

    // The sceptre, held before the chest.
    cara(p, {20, 54}, {20, 30}, TMAVE_ZLATA, 2.0);
    cara(p, {20, 54}, {20, 30}, ZLATA, 1.0);
    vypln(p, elipsa({20, 28.5}, 2.4, 2.4), ZLATA, TMAVE_ZLATA, 0.7);
    cara(p, {20, 26.2}, {20, 23.6}, TMAVE_ZLATA, 0.9);
    cara(p, {18.9, 24.6}, {21.1, 24.6}, TMAVE_ZLATA, 0.9);
    ruka(p, {20, 42});
}

void kralovna(QPainter& p, const Odev& o)
{
    // Long hair falling to the shoulders behind the head.
    QPainterPath vlasy;
    vlasy.addRoundedRect(QRectF(27.2, 17.6, 16.6, 21), 6, 6);
    vypln(p, vlasy, HNEDA, HNEDA);
    roucho(p, o);
    QPainterPath limec;
    limec.moveTo(27.5, 36);
    limec.quadTo(STRED, 45, 43.5, 36);
    limec.closeSubpath();
    vypln(p, limec, BILA, SEDA);
    for (QPointF s : {QPointF(30.8, 38.4), QPointF(33.1, 39.6), QPointF(STRED, 40.0),
                      QPointF(37.9, 39.6), QPointF(40.2, 38.4)})
        vypln(p, elipsa(s, 0.8, 0.8), ZLATA, TMAVE_ZLATA, 0.4);

    oblicej(p);
    ofina(p, 21.8, HNEDA);

    // The tiara: a low band with five small points.
    QPainterPath celenka;
    celenka.moveTo(30.2, 19.6);
    const qreal hroty[] = {30.6, 33.0, STRED, 38.0, 40.4};
    const qreal vysky[] = {15.6, 14.4, 12.6, 14.4, 15.6};
    for (int i = 0; i < 5; ++i) {
        celenka.lineTo(hroty[i] - 0.9, 17.2);
        celenka.lineTo(hroty[i], vysky[i]);
        celenka.lineTo(hroty[i] + 0.9, 17.2);
    }
    celenka.lineTo(40.8, 19.6);
    celenka.closeSubpath();
    vypln(p, celenka, ZLATA, TMAVE_ZLATA, 0.7);
    vypln(p, elipsa({STRED, 17.8}, 1.1, 1.0), o.rodova, o.obrys, 0.5);

    // A flower in her hand.
    cara(p, {51, 42}, {51, 32}, ZELENA, 1.0);
    cara(p, {51, 37}, {53.2, 35.2}, ZELENA, 1.0);
    const QRgb kvet = o.rodova;
    for (QPointF s : {QPointF(51, 28.8), QPointF(52.8, 30.4), QPointF(52.1, 32.4),
                      QPointF(49.9, 32.4), QPointF(49.2, 30.4)})
        vypln(p, elipsa(s, 1.4, 1.4), kvet, o.obrys, 0.5);
    vypln(p, elipsa({51, 30.9}, 1.0, 1.0), ZLATA, TMAVE_ZLATA, 0.4);
    ruka(p, {51, 42});
}

void kluk(QPainter& p, const Odev& o)
{
    vypln(p, elipsa({STRED, 25.0}, 6.3, 6.2), HNEDA, HNEDA);
    roucho(p, o);
    QPainterPath limec;
    limec.moveTo(28.5, 36);
    limec.lineTo(STRED, 42);
    limec.lineTo(42.5, 36);
    limec.closeSubpath();
    vypln(p, limec, o.lem, o.obrys);

    oblicej(p);
    ofina(p, 22.6, HNEDA);

    // A soft cap with a band and a feather.
    // A gold quill, broad at its root behind the cap and tapering upwards.
    QPainterPath pero;
    pero.moveTo(40.0, 18.0);
    pero.cubicTo(41.0, 13.5, 44.0, 10.5, 49.0, 8.0);
    pero.cubicTo(47.5, 12.5, 45.5, 15.5, 42.5, 18.5);
    pero.closeSubpath();
    vypln(p, pero, ZLATA, TMAVE_ZLATA, 0.7);
    cara(p, {41.5, 17.0}, {47.5, 9.5}, TMAVE_ZLATA, 0.5);
    vypln(p, elipsa({STRED, 17.6}, 8.6, 4.4), o.rodova, o.obrys);
    QPainterPath paska;
    paska.addRect(QRectF(29.6, 19.4, 11.8, 2.0));
    vypln(p, paska, o.lem, o.obrys, 0.5);
}

}  // namespace

void kresliFiguru(QPainter& p, char hodnost, char barva)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const Odev o = odev(barva);
    switch (hodnost) {
    case 'J': kluk(p, o); break;
    case 'Q': kralovna(p, o); break;
    case 'K': kral(p, o); break;
    default: break;
    }
    p.restore();
}

}  // namespace karty
