// Any bytes as a card picture, shown through the error-card fallback and then
// drawn as the top card of a pile: either the picture loads as a card picture
// of 71 x 96, or the target's card rectangle holds exactly the error card and
// the rest of the target is untouched.

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "cards/kresleni.h"
#include "cards/obrazky.h"
#include "fuzz.h"

namespace {

using fuzz::over;

const QString& cesta()
{
    static const QString c = [] {
        namespace fs = std::filesystem;
        const fs::path slozka = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return QString::fromStdString((slozka / ("frndal-fuzz-" + std::to_string(::getpid()) + ".bmp")).string());
    }();
    static const int uklid = std::atexit([] { std::remove(cesta().toStdString().c_str()); });
    (void)uklid;
    return c;
}

bool stejne(const QImage& a, const QImage& b, int sirka, int vyska)
{
    for (int y = 0; y < vyska; ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(sirka) * 4) != 0)
            return false;
    return true;
}

}  // namespace

// The error card's text needs fonts, and they need an application object;
// the replay test has one of its own. Qt's decoders warn about every broken
// input, which would bury libFuzzer's own report.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char jmeno[] = "fuzz_obrazek";
    static char* argv[] = {jmeno, nullptr};
    static QGuiApplication aplikace(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    static const QImage chybova = [] {
        QImage k;
        obrazky::chyba(k, QStringLiteral("2a.bmp"));
        return k;
    }();
    {
        std::ofstream f(cesta().toStdString(), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    // A target larger than a card, as a picture shown before might be.
    QImage predtim(100, 120, QImage::Format_RGB32);
    predtim.fill(qRgb(1, 2, 3));
    QImage cil = predtim;
    QImage pomocny;
    const bool nacteno = obrazky::ukaz(cesta(), cil, pomocny, QStringLiteral("2a.bmp"));
    over(cil.format() == QImage::Format_RGB32, "the target is no longer a card picture's format");
    if (nacteno) {
        over(cil.width() == obrazky::SIRKA && cil.height() == obrazky::VYSKA, "a loaded picture is not 71 x 96");
    } else {
        over(cil.size() == predtim.size(), "a failed load changed the target's size");
        over(stejne(cil, chybova, obrazky::SIRKA, obrazky::VYSKA), "a failed load shows no error card");
        over(stejne(pomocny, chybova, obrazky::SIRKA, obrazky::VYSKA), "the scratch picture holds no error card");
        for (int y = 0; y < predtim.height(); ++y)
            for (int x = (y < obrazky::VYSKA ? obrazky::SIRKA : 0); x < predtim.width(); ++x)
                over(cil.pixel(x, y) == predtim.pixel(x, y), "a failed load touched the target beyond the card");
    }

    // Whatever came out is drawn as the face of a full pile and as the card
    // back of the pile and the stock.
    QImage hromadka;
    kresleni::hromadka(hromadka, cil, cil, 5, {true, true, true, true, true});
    over(hromadka.width() == obrazky::SIRKA && hromadka.height() == kresleni::VYSKA_HROMADKY,
         "the pile image has the wrong size");
    QImage balicek;
    kresleni::balicek(balicek, cil);
    over(balicek.width() == kresleni::SIRKA_BALICKU && balicek.height() == kresleni::VYSKA_BALICKU,
         "the stock image has the wrong size");
    return 0;
}
