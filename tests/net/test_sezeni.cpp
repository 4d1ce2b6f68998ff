// One connection's rules: the handshake's answers, which messages may come
// from which side and when, the flood limit and the silence of a dead link.

#include <gtest/gtest.h>

#include "net/sezeni.h"

using namespace net;

namespace {

// Feeds a message to a session as its peer's bytes.
std::optional<Zprava> posli(Sezeni& s, const Zprava& z, std::int64_t ted)
{
    const std::vector<std::uint8_t> r = zakoduj(z);
    return s.prijmi(r.data() + 2, r.size() - 2, ted);
}

Rozdani rozdani()
{
    Rozdani r;
    for (int n = 1; n <= 5; ++n)
        for (int k = 1; k <= n; ++k) {
            r.stul.hrac(n).slot(k) = game::KODY[static_cast<std::size_t>(n * 5 + k)];
            r.stul.pocitac(n).slot(k) = game::KODY[static_cast<std::size_t>(n * 5 + k)];
        }
    return r;
}

Sezeni navazanyHostitel()
{
    Sezeni s(Role::Hostitel, 0);
    posli(s, Ahoj{VERZE, "123456", "host"}, 0);
    s.posud(Ahoj{VERZE, "123456", "host"}, "123456", "hostitel");
    return s;
}

Sezeni navazanyHost(bool rozdano)
{
    Sezeni s(Role::Host, 0);
    posli(s, Vitej{"hostitel"}, 0);
    if (rozdano)
        posli(s, rozdani(), 0);
    return s;
}

}  // namespace

TEST(Sezeni, TheHostAnswersAHelloByItsVersionAndCode)
{
    struct Pripad {
        Ahoj ahoj;
        std::optional<Duvod> odmitnuti;
    };
    const Pripad pripady[] = {
        {{VERZE, "123456", "Eva"}, std::nullopt},
        {{VERZE, "123457", "Eva"}, Duvod::SpatnyKod},
        {{VERZE + 1, "", ""}, Duvod::JinaVerze},
    };
    for (const Pripad& p : pripady) {
        Sezeni s(Role::Hostitel, 0);
        const std::optional<Zprava> z = posli(s, p.ahoj, 10);
        ASSERT_TRUE(z);
        const Zprava odpoved = s.posud(std::get<Ahoj>(*z), "123456", "Adam");
        if (p.odmitnuti) {
            EXPECT_EQ(odpoved, Zprava(Odmitnuti{*p.odmitnuti, VERZE}));
            EXPECT_EQ(s.konec(), Konec::Odmitnut);
        } else {
            EXPECT_EQ(odpoved, Zprava(Vitej{"Adam"}));
            EXPECT_TRUE(s.navazano());
            EXPECT_EQ(s.jmenoProtistrany(), "Eva");
        }
    }

    Sezeni host(Role::Host, 0);
    EXPECT_TRUE(posli(host, Odmitnuti{Duvod::JinaVerze, 9}, 0));
    EXPECT_EQ(host.konec(), Konec::Odmitnut);
    ASSERT_TRUE(host.odmitnuti());
    EXPECT_EQ(host.odmitnuti()->verze, 9);
}

// Each side takes only the messages the other may send it, and only in their
// time: anything else ends the connection with its reason.
TEST(Sezeni, AMessageOutOfTurnOrFromTheWrongSideEndsTheConnection)
{
    struct Pripad {
        const char* co;
        Role role;
        bool navazano;
        bool rozdano;
        Zprava z;
        Konec konec;   // Zadny: taken
    };
    const game::Hod hod{0, game::Ucastnik::Host, 1, "2a", 0, "3a"};
    const NaHromadu karta{{0, 1, std::nullopt, 0, "5c"}};
    const Pripad pripady[] = {
        {"a throw before the hello", Role::Hostitel, false, false, Hod{hod}, Konec::Poradi},
        {"a second hello", Role::Hostitel, true, false, Ahoj{VERZE, "123456", "x"}, Konec::Opakovani},
        {"a throw", Role::Hostitel, true, false, Hod{hod}, Konec::Zadny},
        {"a deal from the guest", Role::Hostitel, true, false, rozdani(), Konec::Poradi},
        {"a decision from the guest", Role::Hostitel, true, false, karta, Konec::Poradi},
        {"a ping from the guest", Role::Hostitel, true, false, Ping{1}, Konec::Poradi},
        {"a pong for no ping", Role::Hostitel, true, false, Pong{1}, Konec::Nemozne},
        {"the guest's button", Role::Hostitel, true, false, Tlacitko{}, Konec::Zadny},
        {"the guest's goodbye", Role::Hostitel, true, false, Sbohem{}, Konec::Odesel},
        {"a ping before the welcome", Role::Host, false, false, Ping{1}, Konec::Poradi},
        {"a second welcome", Role::Host, true, false, Vitej{"x"}, Konec::Opakovani},
        {"a refusal after the welcome", Role::Host, true, false, Odmitnuti{}, Konec::Poradi},
        {"a decision before the deal", Role::Host, true, false, karta, Konec::Poradi},
        {"a countdown before the deal", Role::Host, true, false, Odpocet{0, 3}, Konec::Poradi},
        {"a decision after the deal", Role::Host, true, true, karta, Konec::Zadny},
        {"a throw from the host", Role::Host, true, true, Hod{hod}, Konec::Poradi},
        {"the host's throw announced before the deal", Role::Host, true, false, Ohlaseni{hod}, Konec::Poradi},
        {"the host's throw announced", Role::Host, true, true, Ohlaseni{hod}, Konec::Zadny},
        {"an announcement from the guest", Role::Hostitel, true, false, Ohlaseni{hod}, Konec::Poradi},
        {"a hello to the guest", Role::Host, true, true, Ahoj{VERZE, "123456", "x"}, Konec::Poradi},
        {"a new name", Role::Host, true, true, Jmeno{"Ema"}, Konec::Zadny},
    };
    for (const Pripad& p : pripady) {
        Sezeni s = p.role == Role::Hostitel ? (p.navazano ? navazanyHostitel() : Sezeni(Role::Hostitel, 0))
                                            : (p.navazano ? navazanyHost(p.rozdano) : Sezeni(Role::Host, 0));
        const std::optional<Zprava> z = posli(s, p.z, 100);
        EXPECT_EQ(s.konec(), p.konec) << p.co;
        EXPECT_EQ(z.has_value(), p.konec == Konec::Zadny || p.konec == Konec::Odesel) << p.co;
        // Once ended, nothing more is taken.
        EXPECT_FALSE(p.konec != Konec::Zadny && posli(s, Jmeno{"x"}, 101)) << p.co;
    }

    Sezeni s = navazanyHost(true);
    const std::uint8_t vadne[] = {4, 1};
    EXPECT_FALSE(s.prijmi(vadne, sizeof vadne, 0));
    EXPECT_EQ(s.konec(), Konec::VadnaZprava);
    EXPECT_EQ(s.vada(), Vada::Delka);
}

// A hand on the keys sends some tens of messages a second; a peer that sends
// far more is cut off, and a steady game never is.
TEST(Sezeni, AFloodEndsTheConnectionAndASteadyGameNever)
{
    struct Pripad {
        int zaSekundu;
        bool zahlceno;
    };
    for (const Pripad& p : {Pripad{40, false}, Pripad{1000, true}}) {
        Sezeni s = navazanyHostitel();
        for (int i = 0; i < 60 * p.zaSekundu && !s.skonceno(); ++i)
            posli(s, Tlacitko{}, 1000 * i / p.zaSekundu);
        EXPECT_EQ(s.konec(), p.zahlceno ? Konec::Zahlceni : Konec::Zadny) << p.zaSekundu;
    }
}

// The host pings once a second; five seconds without a word from the peer
// and the link counts as broken, the session's wake-up due no later.
TEST(Sezeni, PingsEverySecondAndASilentLinkIsBrokenAfterFiveSeconds)
{
    Sezeni hostitel = navazanyHostitel();
    Sezeni host = navazanyHost(false);
    std::vector<std::int64_t> pingy;
    for (std::int64_t t = 0; t <= 4000; ++t) {
        if (std::optional<Zprava> p = hostitel.ping(t)) {
            pingy.push_back(t);
            // The guest answers 30 ms later.
            const std::optional<Zprava> z = posli(host, *p, t + 15);
            ASSERT_TRUE(z);
            ASSERT_TRUE(posli(hostitel, Pong{std::get<Ping>(*z).cislo}, t + 30));
        }
    }
    EXPECT_EQ(pingy, (std::vector<std::int64_t>{0, 1000, 2000, 3000, 4000}));
    EXPECT_EQ(hostitel.odezva().obeh(), 30);

    // The guest goes silent after its last pong at 4030.
    EXPECT_LE(hostitel.dalsi(), 5000);
    EXPECT_FALSE(hostitel.umlkl(9029));
    EXPECT_TRUE(hostitel.umlkl(9030));
    EXPECT_EQ(hostitel.konec(), Konec::Ticho);
    EXPECT_FALSE(hostitel.ping(9030)) << "no ping on a dead link";

    // The guest heard its last ping at 4015.
    EXPECT_EQ(host.dalsi(), 9015);
    EXPECT_TRUE(host.umlkl(9015));
}
