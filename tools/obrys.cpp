#include "obrys.h"

#include "paleta.h"

namespace karty {

QImage novaKarta(QRgb vypln)
{
    QImage karta(SIRKA, VYSKA, QImage::Format_RGB32);
    karta.fill(vypln);
    return karta;
}

void obrys(QImage& karta)
{
    const int p = SIRKA - 1;   // 70
    const int d = VYSKA - 1;   // 95
    for (int x = 2; x <= p - 2; ++x) {
        karta.setPixel(x, 0, CERNA);
        karta.setPixel(x, d, CERNA);
    }
    for (int y = 2; y <= d - 2; ++y) {
        karta.setPixel(0, y, CERNA);
        karta.setPixel(p, y, CERNA);
    }
    // Each corner: one black pixel on the diagonal and three of the table
    // around the very corner, mirrored to all four.
    for (int sx : {0, 1}) {
        for (int sy : {0, 1}) {
            const auto bod = [&](int x, int y, QRgb barva) {
                karta.setPixel(sx ? p - x : x, sy ? d - y : y, barva);
            };
            bod(0, 0, ZELENA);
            bod(1, 0, ZELENA);
            bod(0, 1, ZELENA);
            bod(1, 1, CERNA);
        }
    }
}

}  // namespace karty
