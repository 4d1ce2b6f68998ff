#include "paleta.h"

#include <array>
#include <limits>

namespace karty {

namespace {

constexpr std::array<QRgb, 16> PALETA = {
    BILA, CERNA, ZELENA, TMAVE_ZELENA, CERVENA, TMAVE_CERVENA, RUZOVA, SEDA,
    SVETLE_SEDA, ZLATA, TMAVE_ZLATA, MODRA, TMAVE_MODRA, SVETLE_MODRA, PLETOVA, HNEDA,
};

QRgb nejblizsi(QRgb barva)
{
    QRgb nej = PALETA[0];
    int nejVzdalenost = std::numeric_limits<int>::max();
    for (QRgb p : PALETA) {   // the first of equally near colours wins, so ties are stable
        const int dr = qRed(barva) - qRed(p);
        const int dg = qGreen(barva) - qGreen(p);
        const int db = qBlue(barva) - qBlue(p);
        // Differences in hue weigh extra, so that the soft edge of black on
        // white stays grey instead of turning brown.
        const int odstin = (dr - dg) * (dr - dg) + (dg - db) * (dg - db) + (db - dr) * (db - dr);
        const int vzdalenost = dr * dr + dg * dg + db * db + 2 * odstin;
        if (vzdalenost < nejVzdalenost) {
            nejVzdalenost = vzdalenost;
            nej = p;
        }
    }
    return nej;
}

}  // namespace

void naPaletu(QImage& obraz)
{
    obraz = obraz.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < obraz.height(); ++y) {
        auto* radek = reinterpret_cast<QRgb*>(obraz.scanLine(y));
        for (int x = 0; x < obraz.width(); ++x)
            radek[x] = nejblizsi(radek[x]);
    }
}

}  // namespace karty
