#include "cards/kresleni.h"

#include "cards/obrazky.h"

#include <algorithm>
#include <cstring>

namespace kresleni {

namespace {

using obrazky::SIRKA;
using obrazky::VYSKA;
using obrazky::ZELENA;

// Makes `obr` a green picture of the given size, reusing its memory when it
// already has that size and format.
void vycisti(QImage& obr, int sirka, int vyska)
{
    if (obr.format() != QImage::Format_RGB32 || obr.width() != sirka || obr.height() != vyska)
        obr = QImage(sirka, vyska, QImage::Format_RGB32);
    obr.fill(ZELENA);
}

QRgb* radek(QImage& obr, int y)
{
    return reinterpret_cast<QRgb*>(obr.scanLine(y));
}

const QRgb* radek(const QImage& obr, int y)
{
    return reinterpret_cast<const QRgb*>(obr.constScanLine(y));
}

// Rows `od` .. `od + pocet - 1` of the card picture `z` onto `cil` from row `na`.
void kopiruj(QImage& cil, int na, const QImage& z, int od, int pocet)
{
    for (int i = 0; i < pocet; ++i)
        std::memcpy(radek(cil, na + i), radek(z, od + i), SIRKA * sizeof(QRgb));
}

}  // namespace

void hromadka(QImage& p, const QImage& f, const QImage& b, int sloty,
              const std::array<bool, 5>& obsazeno)
{
    // Card pictures from obrazky are already in this form and are only shared here.
    const QImage lic = obrazky::karta(f);
    const QImage rub = obrazky::karta(b);
    sloty = std::clamp(sloty, 1, 5);

    vycisti(p, SIRKA, VYSKA_HROMADKY);
    kopiruj(p, 12, lic, 0, VYSKA);

    // Every lower slot lifts the face three rows and shows the back's bottom
    // edge beneath it; each slot is tested by itself, gaps included.
    for (int k = 2; k <= sloty; ++k) {
        if (!obsazeno[k - 1])
            continue;
        kopiruj(p, 15 - 3 * k, lic, 0, VYSKA);
        kopiruj(p, 111 - 3 * k, rub, 93, 3);
    }

    // The bottom-corner outline pixels of a card lying on another show what
    // the card beneath shows there: the back three rows higher.
    const QRgb* b91 = radek(rub, 91);
    const QRgb* b92 = radek(rub, 92);
    for (int k = 2; k <= sloty; ++k) {
        if (!obsazeno[k - 1])
            continue;
        const int r = 109 - 3 * k;
        QRgb* pr = radek(p, r);
        QRgb* pr1 = radek(p, r + 1);
        pr[0] = b91[0];
        pr1[0] = b92[0];
        pr1[1] = b92[1];
        pr1[69] = b92[69];
        pr1[70] = b92[70];
        pr[70] = b91[70];
    }
}

void balicek(QImage& s, const QImage& b, const std::function<void()>& pumpa)
{
    const QImage rub = obrazky::karta(b);

    vycisti(s, SIRKA_BALICKU, VYSKA_BALICKU);
    if (pumpa)
        pumpa();
    kopiruj(s, 0, rub, 0, VYSKA);

    // Each line runs 19 pixels down and right from its start pixel, in that
    // pixel's colour; the end point (start + 19) is left out.
    auto cara = [&s](int x, int y) {
        const QRgb barva = radek(s, y)[x];
        for (int j = 0; j < 19; ++j)
            radek(s, y + j)[x + j] = barva;
    };
    for (int x = 2; x <= 68; ++x)   // bottom edge
        cara(x, 95);
    cara(68, 94);   // the bottom-right corner
    cara(69, 94);
    cara(69, 93);
    for (int y = 93; y >= 2; --y)   // right edge
        cara(70, y);
}

}  // namespace kresleni
