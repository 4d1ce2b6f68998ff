#include "cards/obrazky.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace obrazky {

namespace {

// Far beyond any card picture; a header claiming more is damaged or hostile,
// and decoding it would only allocate memory for nothing.
constexpr int NEJVIC = 4096;

constexpr QRgb CERNA = qRgb(0, 0, 0);
constexpr QRgb BILA = qRgb(255, 255, 255);
constexpr QRgb CERVENA = qRgb(255, 0, 0);

// Qt's bitmap reader accepts a file cut short and leaves the missing rows
// black, where a broken file should give the error card. For uncompressed
// bitmaps the header tells how long the pixel data must be; run-length
// compressed ones cannot be measured without decoding and are left to Qt.
// Gives false for a bitmap that is cut short or claims an absurd size.
bool bitmapObstoji(const QByteArray& hlava, qint64 delkaSouboru)
{
    if (hlava.size() < 30 || !hlava.startsWith("BM"))
        return true;   // not a Windows bitmap: its own reader checks it
    const auto* d = reinterpret_cast<const uchar*>(hlava.constData());
    const quint32 zacatekDat = qFromLittleEndian<quint32>(d + 10);
    const quint32 velikostHlavicky = qFromLittleEndian<quint32>(d + 14);
    qint64 sirka = 0;
    qint64 vyska = 0;
    qint64 bitu = 0;
    quint32 komprese = 0;
    if (velikostHlavicky == 12) {   // the old OS/2 header
        sirka = qFromLittleEndian<quint16>(d + 18);
        vyska = qFromLittleEndian<quint16>(d + 20);
        bitu = qFromLittleEndian<quint16>(d + 24);
    } else {
        if (hlava.size() < 34)
            return false;
        sirka = qFromLittleEndian<qint32>(d + 18);
        vyska = std::abs(qint64(qFromLittleEndian<qint32>(d + 22)));   // negative: top-down
        bitu = qFromLittleEndian<quint16>(d + 28);
        komprese = qFromLittleEndian<quint32>(d + 30);
    }
    const bool bezKomprese = komprese == 0 || komprese == 3 || komprese == 6;
    if (sirka > NEJVIC || vyska > NEJVIC)
        return false;   // no card picture either way, and the sum below stays small
    if (!bezKomprese || sirka <= 0 || bitu <= 0)
        return true;
    const qint64 radek = (sirka * bitu + 31) / 32 * 4;
    return qint64(zacatekDat) + radek * vyska <= delkaSouboru;
}

void cara(QImage& obr, int x0, int y0, int x1, int y1, QRgb barva)
{
    // Only horizontal and vertical lines are needed; the end point is left out.
    if (y0 == y1) {
        auto* radek = reinterpret_cast<QRgb*>(obr.scanLine(y0));
        std::fill(radek + x0, radek + x1, barva);
    } else {
        for (int y = y0; y < y1; ++y)
            reinterpret_cast<QRgb*>(obr.scanLine(y))[x0] = barva;
    }
}

QFont pismo(int pixelu)
{
    // "Times New Roman" is what the pictures were made for; Liberation Serif
    // has the same metrics and is there when Times New Roman is not.
    QFont f;
    f.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    f.setPixelSize(pixelu);
    // Smoothed edges would blend red into white; the card has only pure colours.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

}  // namespace

QImage prazdna(int sirka, int vyska)
{
    QImage obr(sirka, vyska, QImage::Format_RGB32);
    obr.fill(ZELENA);
    return obr;
}

QImage karta(const QImage& z)
{
    if (z.format() == QImage::Format_RGB32 && z.width() == SIRKA && z.height() == VYSKA)
        return z;
    QImage k = prazdna();
    const int w = std::min(z.width(), SIRKA);
    const int h = std::min(z.height(), VYSKA);
    if (w > 0 && h > 0) {
        const QImage cast = z.copy(0, 0, w, h).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            std::memcpy(k.scanLine(y), cast.constScanLine(y), size_t(w) * 4);
    }
    return k;
}

bool nacti(const QString& soubor, QImage& cil)
{
    // Folders, pipes and devices are no pictures; a pipe would even block the open.
    if (!QFileInfo(soubor).isFile())
        return false;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    if (!bitmapObstoji(f.peek(64), f.size()))
        return false;

    QImageReader cteni(&f);
    const QSize rozmer = cteni.size();
    if (rozmer.isValid() && (rozmer.width() > NEJVIC || rozmer.height() > NEJVIC))
        return false;
    QImage obr;
    if (!cteni.read(&obr) || obr.isNull())
        return false;
    cil = karta(obr);
    return true;
}

void chyba(QImage& cil, const QString& jmeno)
{
    if (cil.format() != QImage::Format_RGB32 || cil.width() != SIRKA || cil.height() != VYSKA)
        cil = QImage(SIRKA, VYSKA, QImage::Format_RGB32);

    cil.fill(ZELENA);
    cara(cil, 2, 0, 69, 0, CERNA);
    cara(cil, 0, 2, 0, 94, CERNA);
    cara(cil, 2, 95, 69, 95, CERNA);
    cara(cil, 70, 2, 70, 94, CERNA);
    for (const QPoint bod : {QPoint(1, 1), QPoint(1, 94), QPoint(69, 1), QPoint(69, 94)})
        cil.setPixel(bod, CERNA);
    for (int y = 2; y < 94; ++y)
        cara(cil, 1, y, 70, y, BILA);
    cara(cil, 2, 1, 69, 1, BILA);
    cara(cil, 2, 94, 69, 94, BILA);

    QPainter p(&cil);
    // A long name is cut off inside the white, so the card keeps its outline.
    p.setClipRect(QRect(1, 2, 69, 92));
    p.setPen(QColor(CERVENA));
    const int tok = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    p.setFont(pismo(21));   // 16 points at 96 pixels per inch
    p.drawText(QRect(5, 22, SIRKA * 4, VYSKA), tok, QCoreApplication::translate("obrazky", "Chyba:"));
    p.setFont(pismo(19));   // 14 points
    p.drawText(QRect(5, 49, SIRKA * 4, VYSKA), tok, jmeno);
}

bool ukaz(const QString& soubor, QImage& cil, QImage& pomocny, const QString& text)
{
    if (nacti(soubor, cil))
        return true;
    chyba(pomocny, text);
    if (cil.format() != QImage::Format_RGB32 || cil.width() < SIRKA || cil.height() < VYSKA)
        cil = prazdna();
    for (int y = 0; y < VYSKA; ++y)
        std::memcpy(cil.scanLine(y), pomocny.constScanLine(y), SIRKA * 4);
    return false;
}

}  // namespace obrazky
