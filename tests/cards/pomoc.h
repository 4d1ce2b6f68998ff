#pragma once
// Helpers shared by the tests of cards/: readable failures and synthetic pictures.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace pomoc {

// Sets environment variables for one test and puts the old values back.
class Prostredi {
public:
    Prostredi() = default;
    Prostredi(const Prostredi&) = delete;
    Prostredi& operator=(const Prostredi&) = delete;
    ~Prostredi()
    {
        for (auto it = stare_.cbegin(); it != stare_.cend(); ++it)
            if (it.value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
    }

    void nastav(const char* jmeno, const std::optional<QByteArray>& hodnota)
    {
        if (!stare_.contains(jmeno))
            stare_.insert(jmeno, qEnvironmentVariableIsSet(jmeno) ? std::optional(qgetenv(jmeno)) : std::nullopt);
        if (hodnota)
            qputenv(jmeno, *hodnota);
        else
            qunsetenv(jmeno);
    }

private:
    QHash<QByteArray, std::optional<QByteArray>> stare_;
};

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
