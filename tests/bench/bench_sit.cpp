// How fast a throw shows in a race between two people over loopback, and
// what such a race costs while nobody throws, against the same figures of
// plain sockets and of games against the computer in the same run.
//
// Both games run in this one process (offscreen), host and guest, each its own
// main window on a program folder of its own, connected through 127.0.0.1.
//  - A bare QTcpSocket ping-pong of 8 bytes, timed in the same event loop:
//    the yardstick.
//  - Throws by key, one at a time, the two players in turn: the time from the
//    key until the heap's picture is painted with the card on the thrower's
//    table, and on the opponent's.
//  - A race between two people (both its games), and two games against the
//    computer, each running with nobody throwing: the process's CPU time and
//    its wake-ups (voluntary context switches) a second.
//
//   bench_sit [throws] [seconds]      (default 200 throws, 10 s for each CPU probe)

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ui/slozka.h"
#include "spotreba.h"
#include "game/karta.h"
#include "game/souboj.h"
#include "game/stul.h"
#include "ui/TImage.h"
#include "ui/Unit1.h"
#include "ui/zpravy.h"

namespace {

QElapsedTimer hodiny;

double ted()
{
    return static_cast<double>(hodiny.nsecsElapsed()) / 1e6;
}

// Runs the event loop until `hotovo` holds or `ms` have passed; whether it holds.
bool cekej(const std::function<bool()>& hotovo, double ms)
{
    const double konec = ted() + ms;
    QTimer budik;   // wakes the loop now and then, so that the bound holds
    budik.start(5);
    while (!hotovo()) {
        if (ted() >= konec)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct Rada {
    std::vector<double> ms;
    // The throw won the deal: its picture waits for the record to be saved.
    std::vector<bool> vitezny;

    void pridej(double t, bool vyhra = false)
    {
        ms.push_back(t);
        vitezny.push_back(vyhra);
    }
    double median() const
    {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    double nejhorsi(bool krome_viteznych = false) const
    {
        double m = 0;
        for (std::size_t i = 0; i < ms.size(); ++i)
            if (!(krome_viteznych && vitezny[i]))
                m = std::max(m, ms[i]);
        return m;
    }
};

// The round trips of 8 bytes between two sockets of this process.
Rada pingPong(int kolik)
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    QTcpSocket klient;
    klient.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QTcpSocket* druhy = nullptr;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        druhy = server.nextPendingConnection();
        druhy->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(druhy, &QTcpSocket::readyRead, [&] { druhy->write(druhy->readAll()); });
    });
    klient.connectToHost(QHostAddress::LocalHost, server.serverPort());
    cekej([&] { return druhy != nullptr && klient.state() == QAbstractSocket::ConnectedState; }, 5000);
    qint64 prislo = 0;
    QObject::connect(&klient, &QTcpSocket::readyRead, [&] { prislo += klient.readAll().size(); });
    Rada r;
    for (int i = 0; i < kolik; ++i) {
        prislo = 0;
        const double t0 = ted();
        klient.write("frndal!!", 8);
        if (cekej([&] { return prislo >= 8; }, 2000))
            r.pridej(ted() - t0);
    }
    return r;
}

// The moment the heap's picture of a window was last painted, and the card
// the window's table had on the heap then.
class Malovani : public QObject {
public:
    explicit Malovani(TForm1& f) : f_(f)
    {
        f.findChild<TImage*>(QStringLiteral("Image12"))->installEventFilter(this);
    }
    game::Karta karta;
    double kdy = -1;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            karta = f_.hra.naStole().hromada;
            kdy = ted();
        }
        return false;
    }

private:
    TForm1& f_;
};

struct Hrac {
    ProgramovaSlozka slozka;
    std::unique_ptr<TForm1> f;
    std::unique_ptr<Malovani> malovani;

    explicit Hrac(const char* jmeno)
    {
        slozka.averzy();
        slozka.reverz();
        slozka.nastaveni(QByteArray("[nastaveni]\r\ndat=1\r\njmeno=") + jmeno + "\r\n");
        f = std::make_unique<TForm1>(slozka.cesta());
        f->show();
        malovani = std::make_unique<Malovani>(*f);
    }

    // The table column (1 .. 5) of a card of the player's that fits the heap, or 0.
    int sedici() const
    {
        const game::Stul& s = f->hra.naStole();
        for (int sloupec = 1; sloupec <= 5; ++sloupec)
            if (game::pasujeNa(s.hrac(game::cisloHromadky(sloupec)).vrch(), s.hromada))
                return sloupec;
        return 0;
    }

    void klavesa(int sloupec)
    {
        static const int kody[] = {Qt::Key_H, Qt::Key_J, Qt::Key_K, Qt::Key_L, 0x16E};
        static const char* texty[] = {"h", "j", "k", "l", "ů"};
        QKeyEvent e(QEvent::KeyPress, kody[sloupec - 1], {}, QString::fromUtf8(texty[sloupec - 1]));
        QApplication::sendEvent(f.get(), &e);
    }
};

bool spoj(Hrac& hostitel, Hrac& host)
{
    hostitel.f->sit.hostuj(0, QStringLiteral("123456"), QStringLiteral("Jana"), QHostAddress::LocalHost, std::nullopt);
    host.f->sit.pripoj(QStringLiteral("127.0.0.1"), hostitel.f->sit.port(), QStringLiteral("123456"),
                       QStringLiteral("Petr"));
    return cekej([&] { return hostitel.f->hra.souboj() && host.f->hra.souboj() && host.f->hra.souboj()->hra() > 0; },
                 5000);
}

// Both tables show the same heap of the running race, and nothing the two
// games sent each other is still on its way.
bool ustal(Hrac& hostitel, Hrac& host)
{
    const bool stejne = cekej(
        [&] {
            return hostitel.f->hra.naStole().hromada == host.f->hra.naStole().hromada
                && hostitel.f->hra.fazeNaStole() == game::Faze::Bezi && host.f->hra.fazeNaStole() == game::Faze::Bezi;
        },
        2000);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return stejne;
}

// A new deal on the host, shown on both, and started. The host's table shows
// the race's phase a link delay late, and a deal waits for the pause to show.
bool rozdejAZacni(Hrac& hostitel, Hrac& host)
{
    TForm1& f = *hostitel.f;
    auto faze = [](const Hrac& h) { return h.f->hra.fazeNaStole(); };
    if (faze(hostitel) == game::Faze::Bezi) {
        f.Button1Click();
        if (!cekej([&] { return faze(hostitel) != game::Faze::Bezi; }, 2000))
            return false;
    }
    const std::uint16_t hra = f.hra.souboj()->hra();
    f.Button2Click();
    if (!cekej(
            [&] {
                return f.hra.souboj()->hra() != hra && host.f->hra.souboj()->hra() == f.hra.souboj()->hra()
                    && faze(hostitel) == game::Faze::Pripravena && faze(host) == game::Faze::Pripravena;
            },
            2000))
        return false;
    f.Button1Click();
    return ustal(hostitel, host);
}

struct Hody {
    Rada vlastni, souperuv;
    int odmitnuto = 0;   // a stock card turned at the same moment took the heap first
};

// The process's CPU time and wake-ups over `sekundy` of the event loop.
Spotreba sonda(int sekundy)
{
    const Spotreba a = spotreba();
    // An event loop of its own: the application's quit would close the windows.
    QEventLoop smycka;
    QTimer::singleShot(sekundy * 1000, &smycka, &QEventLoop::quit);
    smycka.exec();
    const Spotreba b = spotreba();
    return {b.cpu - a.cpu, b.buzeni - a.buzeni};
}

void vypis(const Spotreba& s, const char* co, int sekundy)
{
    std::printf("  %-44s CPU %.3f %% of one core, %.1f wake-ups a second\n", co, 100.0 * s.cpu / sekundy,
                static_cast<double>(s.buzeni) / sekundy);
}

// Each figure beside the ping-pong's of the same kind: median to median,
// worst to worst.
void vypis(const char* co, const Rada& r, const Rada& ping)
{
    const double m = ping.median(), w = ping.nejhorsi();
    std::printf("    %-28s median %6.3f ms (%5.1f x)   worst %6.3f ms (%5.1f x), of the throws that won "
                "no deal %6.3f ms (%5.1f x)\n",
                co, r.median(), r.median() / m, r.nejhorsi(), r.nejhorsi() / w, r.nejhorsi(true),
                r.nejhorsi(true) / w);
}

// Two games against the computer, running with nobody throwing: the
// computer holds no card, so it only looks.
Spotreba protiPocitaci(int sekundy)
{
    Hrac a("Jana"), b("Petr");
    for (Hrac* h : {&a, &b}) {
        h->f->hra.dat = 2;
        h->f->hra.hodit = 1000;
        for (int n = 1; n <= 5; ++n)
            h->f->hra.stul.pocitac(n).karty = {};
        h->f->Button1Click();
    }
    return sonda(sekundy);
}

// Throws by key, the players in turn, each timed until both tables show it.
void hazej(Hrac& hostitel, Hrac& host, int hodu, Hody (&hody)[2])
{
    Hrac* hraci[] = {&hostitel, &host};
    int tah = 0;
    for (int pokus = 0; tah < hodu && pokus < 50 * hodu; ++pokus) {
        if (hostitel.f->hra.fazeNaStole() != game::Faze::Bezi && !rozdejAZacni(hostitel, host))
            return;
        ustal(hostitel, host);
        // One with nothing that fits passes; when neither has, the next stock
        // card comes within a second.
        int kdo = tah % 2;
        if (!hraci[kdo]->sedici())
            kdo = 1 - kdo;
        const int sloupec = hraci[kdo]->sedici();
        if (!sloupec) {
            const game::Karta pred = hostitel.f->hra.naStole().hromada;
            cekej([&] { return hostitel.f->hra.naStole().hromada != pred; }, 2000);
            continue;
        }
        Hrac& ja = *hraci[kdo];
        Hrac& on = *hraci[1 - kdo];
        const game::Karta karta = ja.f->hra.naStole().hrac(game::cisloHromadky(sloupec)).vrch();
        ja.malovani->kdy = on.malovani->kdy = -1;
        const double t0 = ted();
        ja.klavesa(sloupec);
        auto ukazano = [&](const Malovani& m) { return m.kdy >= 0 && m.karta == karta; };
        if (cekej([&] { return ukazano(*ja.malovani) && ukazano(*on.malovani); }, 1000)) {
            const bool vyhra = hostitel.f->hra.faze() == game::Faze::Dohrana;
            hody[kdo].vlastni.pridej(ja.malovani->kdy - t0, vyhra);
            hody[kdo].souperuv.pridej(on.malovani->kdy - t0, vyhra);
            ++tah;
        } else {
            ++hody[kdo].odmitnuto;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int hodu = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const int sekundy = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
    hodiny.start();
    zpravy::nahrada = [](const QString&, zpravy::Druh) {};

    const Rada ping = pingPong(hodu);
    const Spotreba pocitac = protiPocitaci(sekundy);

    Hrac hostitel("Jana"), host("Petr");
    if (!spoj(hostitel, host)) {
        std::fprintf(stderr, "the two games did not connect\n");
        return 1;
    }
    Hody hody[2];
    hazej(hostitel, host, hodu, hody);
    hostitel.f->hra.dat = 2;
    if (!rozdejAZacni(hostitel, host)) {
        std::fprintf(stderr, "the race did not start again\n");
        return 1;
    }
    const Spotreba lide = sonda(sekundy);

    std::printf("loopback, both games in this one process (offscreen); x = times the ping-pong's round trip of the "
                "same kind\n");
    std::printf("  bare QTcpSocket ping-pong of 8 bytes, %d round trips: median %.3f ms, worst %.3f ms\n", hodu,
                ping.median(), ping.nejhorsi());
    const char* kdo[] = {"host", "guest"};
    for (int i = 0; i < 2; ++i) {
        std::printf("  the %s's %zu throws, from the key to the heap's picture painted (%d refused: a stock card "
                    "came first):\n",
                    kdo[i], hody[i].vlastni.ms.size(), hody[i].odmitnuto);
        vypis("on the thrower's own table:", hody[i].vlastni, ping);
        vypis("on the opponent's table:", hody[i].souperuv, ping);
    }
    std::printf("  (one frame at 60 Hz: 16.7 ms)\n");
    std::printf("running with nobody throwing, dat 2 s, %d s each:\n", sekundy);
    vypis(pocitac, "two games against the computer (hodit 1000 ms):", sekundy);
    vypis(lide, "a race between two people, host and guest:", sekundy);
    std::printf("  the race's CPU time: %.2f x the two games against the computer's\n",
                lide.cpu / std::max(pocitac.cpu, 1e-6));
    return 0;
}
