// What the game clock costs while a game runs with nobody throwing, and how
// punctually it wakes: the process's CPU share over the run, and the worst
// lateness of the stock cards and of the computer's looks against the moments
// they fell due. Then the number of computer attempts a second with no delay.
//
//   bench_hodiny [seconds]      (default 20; runs on the offscreen platform)

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

#include "../ui/slozka.h"
#include "spotreba.h"
#include "game/cas.h"
#include "ui/Budik.h"
#include "ui/Unit1.h"
#include "ui/zpravy.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int sekundy = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    ProgramovaSlozka slozka;
    slozka.averzy();
    slozka.reverz();
    zpravy::nahrada = [](const QString&, zpravy::Druh) {};

    TForm1 f(slozka.cesta());
    game::Hra& hra = f.hra;
    hra.dat = 2;
    hra.hodit = 1000;
    // The computer holds nothing, so it only looks; nobody ever throws.
    for (int n = 1; n <= 5; ++n)
        hra.stul.pocitac(n).karty = {};

    QElapsedTimer hodiny;
    hodiny.start();
    auto ted = [&] { return static_cast<double>(hodiny.nsecsElapsed()) / 1e6; };
    using game::cas::naMs;
    using game::cas::zMs;

    // The moments the clocks fall due, as the previous wake-up left them.
    double pocitacDo = 0, odpocetDo = 0, posledniHod = 0, posledniOdpocet = 0;
    double horsiPocitac = 0, horsiOdpocet = 0;
    int pohledy = 0, kroky = 0;
    auto zapamatuj = [&] {
        posledniHod = hra.cashodu;
        posledniOdpocet = hra.casodpoctu;
        pocitacDo = naMs(hra.cashodu + zMs(hra.hodit));
        odpocetDo = naMs(hra.casodpoctu + game::cas::SEKUNDA);
    };
    // The clock's own "now" in milliseconds, on the same scale as its moments.
    auto hodinyHry = [&] { return naMs(hra.casodpoctu); };

    auto* timer1 = f.findChild<Budik*>(QStringLiteral("Timer1"));
    QObject::connect(timer1, &Budik::zvoni, [&] {
        // A stock card restarts the computer's delay too; only a look counts here.
        if (hra.cashodu != posledniHod && naMs(hra.cashodu) >= pocitacDo) {
            ++pohledy;
            horsiPocitac = std::max(horsiPocitac, naMs(hra.cashodu) - pocitacDo);
        }
        if (hra.casodpoctu != posledniOdpocet) {
            ++kroky;
            horsiOdpocet = std::max(horsiOdpocet, hodinyHry() - odpocetDo);
        }
        zapamatuj();
    });

    f.Button1Click();
    zapamatuj();
    const int kartyPred = hra.stul.pozice;
    const double cpu0 = spotreba().cpu;
    const double t0 = ted();
    QTimer::singleShot(sekundy * 1000, &app, &QCoreApplication::quit);
    QApplication::exec();
    const double cpu = spotreba().cpu - cpu0;
    const double zed = (ted() - t0) / 1000.0;
    const int karty = (hra.stul.pozice - kartyPred + 44) % 44;

    std::printf("game running, nobody throwing, dat 2 s, hodit 1000 ms, %.1f s:\n", zed);
    std::printf("  CPU share of one core:         %.3f %%\n", 100.0 * cpu / zed);
    std::printf("  stock cards: %d, countdown steps: %d, worst step lateness: %.2f ms\n", karty, kroky, horsiOdpocet);
    std::printf("  computer looks: %d, worst lateness: %.2f ms\n", pohledy, horsiPocitac);

    // With no delay the computer attempts on every millisecond.
    hra.hodit = 0;
    pohledy = 0;
    zapamatuj();
    const double t1 = ted();
    QTimer::singleShot(2000, &app, &QCoreApplication::quit);
    QApplication::exec();
    std::printf("hodit 0: %.0f computer attempts a second\n", pohledy / ((ted() - t1) / 1000.0));
    return 0;
}
