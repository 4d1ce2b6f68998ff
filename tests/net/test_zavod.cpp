// A race between two people over a real TCP connection on 127.0.0.1: the
// host's referee and both players' tables joined by the transport and the
// wire, two greedy players throwing as fast as their tables let them. Every
// wait and loop is bounded.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <memory>
#include <random>

#include "game/rozdat.h"
#include "game/rozhodci.h"
#include "game/zrcadlo.h"
#include "net/Hostitel.h"
#include "net/Spojeni.h"

using namespace game;

namespace {

// The host's side of the referee: its own table takes every decision at
// once, the guest hears of it over the connection.
struct UHostitele : Rozhodci::Posluchac {
    // Null until the host's pripojen signal sets it; both naHromadu and a guest's refused throw
    // send through it, so nothing may be decided before a guest has joined.
    net::Spojeni* spojeni = nullptr;
    Zrcadlo zrcadlo{Ucastnik::Hostitel};

    // Applies the decision to the host's own mirror first, where it must be accepted, then sends
    // the same decision to the guest.
    void naHromadu(const NaHromadu& r) override
    {
        EXPECT_EQ(zrcadlo.naHromadu(r), Zrcadlo::Verdikt::Dobre);
        spojeni->posli(net::NaHromadu{r});
    }
    // Only the thrower hears of a refused throw: the host's own goes to its mirror, and a guest's
    // goes over the connection alone.
    void odmitnut(const Hod& h) override
    {
        if (h.kdo == Ucastnik::Hostitel)
            EXPECT_EQ(zrcadlo.odmitnut(h), Zrcadlo::Verdikt::Dobre);
        else
            spojeni->posli(net::OdmitnutyHod{h});
    }
};

}  // namespace

TEST(ZavodPoSiti, BothTablesAgreeAfterAGamePlayedOverTcp)
{
    net::Hostitel hostitel;
    ASSERT_TRUE(hostitel.naslouchej(QHostAddress(QHostAddress::LocalHost), 0, "123456", "Adam"));
    UHostitele u;
    QObject::connect(&hostitel, &net::Hostitel::pripojen, [&u](net::Spojeni* s) { u.spojeni = s; });
    std::unique_ptr<net::Spojeni> host(net::Spojeni::pripoj("127.0.0.1", hostitel.port(), "123456", "Eva"));
    ASSERT_TRUE(QTest::qWaitFor([&u] { return u.spojeni != nullptr; }, 5000));

    QElapsedTimer hodiny;
    hodiny.start();
    Stul stul;
    // A fixed seed deals the same table on every run, so a failing game can be replayed.
    std::mt19937 g(17);
    rozdat(stul, [&g](int horni) { return std::uniform_int_distribution<int>(1, horni)(g); });
    Rozhodci rozhodci(stul, u);
    Zrcadlo zrcadloHosta(Ucastnik::Host);
    int nemoznych = 0;
    // Each guest throw that arrives over TCP goes to the referee; a Nemozny verdict adds one, and
    // the game expects none.
    QObject::connect(u.spojeni, &net::Spojeni::prijato, [&](const net::Zprava& z) {
        if (const auto* h = std::get_if<net::Hod>(&z))
            nemoznych += rozhodci.hodHosta(h->hod, hodiny.elapsed()) == Rozhodci::Verdikt::Nemozny;
    });
    QObject::connect(u.spojeni, &net::Spojeni::odezva, [&rozhodci](int ms) { rozhodci.zpozdeni(ms); });
    // The guest's mirror is dealt the table turned by otoceny, which is why its final table is
    // compared with otoceny(stul).
    QObject::connect(host.get(), &net::Spojeni::prijato, [&zrcadloHosta](const net::Zprava& z) {
        if (const auto* r = std::get_if<net::Rozdani>(&z)) {
            zrcadloHosta.rozdani(r->hra, otoceny(r->stul));
        } else if (const auto* n = std::get_if<net::NaHromadu>(&z)) {
            EXPECT_EQ(zrcadloHosta.naHromadu(n->r), Zrcadlo::Verdikt::Dobre);
        } else if (const auto* o = std::get_if<net::OdmitnutyHod>(&z)) {
            EXPECT_EQ(zrcadloHosta.odmitnut(o->hod), Zrcadlo::Verdikt::Dobre);
        }
    });
    QString konec;
    QObject::connect(host.get(), &net::Spojeni::skonceno, [&konec](const QString& z) { konec = z; });

    // Order matters: a new game, then the host's mirror, then the same deal sent to the guest, and
    // only then does play start.
    rozhodci.novaHra();
    u.zrcadlo.rozdani(rozhodci.hra(), stul);
    u.spojeni->posli(net::Rozdani{rozhodci.hra(), 5, stul});
    rozhodci.hraje = true;

    // A stock card whenever the heap has stood 150 ms.
    std::int64_t posledniKarta = -1000;
    // All bits set, so the first state read counts as a change and starts the stock clock, unless
    // the referee's state is itself ~0u.
    std::uint32_t stav = ~0u;
    // Stock cards come from balik positions 31 to 74 in turn, wrapping from 74 back to 31.
    int pozice = 31;
    for (int i = 0; i < 5000 && hodiny.elapsed() < 30000 && rozhodci.hraje; ++i) {
        // Both ends share this thread, so this wait is what lets Qt move bytes between the
        // sockets.
        QTest::qWait(2);
        const std::int64_t ted = hodiny.elapsed();
        rozhodci.tik(ted);
        // Any state change restarts the 150 ms clock: after a change at 1000 ms and none since, a
        // stock card goes down at 1150 ms.
        if (rozhodci.stav() != stav) {
            stav = rozhodci.stav();
            posledniKarta = ted;
        }
        if (ted - posledniKarta >= 150) {
            rozhodci.balicek(stul.balik[static_cast<std::size_t>(pozice)], ted);
            pozice = pozice == 74 ? 31 : pozice + 1;
        }
        // Both players throw greedily from piles 1 to 5: the host's throws reach the referee
        // directly, the guest's travel over TCP.
        for (int n = 1; n <= 5; ++n) {
            if (const std::optional<Hod> h = u.zrcadlo.hod(n))
                rozhodci.hodHostitele(*h, ted);
            if (const std::optional<Hod> h = zrcadloHosta.hod(n))
                host->posli(net::Hod{*h});
        }
        if (hracVyhral(stul) || pocitacVyhral(stul))
            rozhodci.hraje = false;
    }
    EXPECT_FALSE(rozhodci.hraje) << "a side has won";
    rozhodci.hraje = false;
    // Keeps ticking the referee until neither mirror has throws waiting and the guest's state
    // matches the referee's.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            rozhodci.tik(hodiny.elapsed());
            return u.zrcadlo.cekajici().empty() && zrcadloHosta.cekajici().empty()
                   && zrcadloHosta.stav() == rozhodci.stav();
        },
        5000));

    EXPECT_TRUE(konec.isEmpty()) << konec.toStdString();
    EXPECT_EQ(nemoznych, 0);
    EXPECT_TRUE(stejnyStul(u.zrcadlo.stul, stul));
    EXPECT_TRUE(stejnyStul(zrcadloHosta.stul, otoceny(stul)));
    EXPECT_EQ(zrcadloHosta.stav(), rozhodci.stav());
}
