#pragma once
// Helpers shared by the tests of cards/: readable failures and synthetic pictures.

#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace pomoc {

// Every pixel's colour tells where it came from, so a copy from the wrong
// place shows; `znacka` tells the pictures apart (never 0, so never the table).
inline QRgb barva(int x, int y, int znacka)
{
    return qRgb(x * 3, y * 2, znacka);
}

inline QImage vzor(int sirka, int vyska, int znacka, QImage::Format format = QImage::Format_RGB32)
{
    QImage obr(sirka, vyska, format);
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x)
            obr.setPixel(x, y, barva(x, y, znacka));
    return obr;
}

// Pixel for pixel, naming the first few differences.
inline ::testing::AssertionResult stejne(const QImage& ma, const QImage& je)
{
    if (ma.size() != je.size())
        return ::testing::AssertionFailure()
               << "size " << je.width() << "x" << je.height() << ", expected "
               << ma.width() << "x" << ma.height();
    auto chyba = ::testing::AssertionFailure();
    int rozdilu = 0;
    for (int y = 0; y < ma.height(); ++y)
        for (int x = 0; x < ma.width(); ++x)
            if (ma.pixel(x, y) != je.pixel(x, y) && ++rozdilu <= 8)
                chyba << "\n(" << x << "," << y << "): " << std::hex << je.pixel(x, y)
                      << ", expected " << ma.pixel(x, y) << std::dec;
    if (rozdilu == 0)
        return ::testing::AssertionSuccess();
    return chyba << "\n" << rozdilu << " pixels differ";
}

}  // namespace pomoc
