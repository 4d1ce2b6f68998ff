// The referee of a race between two people, with both players' tables, over a
// simulated link on a hand-moved clock: who wins a heap state, that both
// tables agree after every card, and that neither side is favoured.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <variant>
#include <vector>

#include "game/odezva.h"
#include "game/rozdat.h"
#include "game/rozhodci.h"
#include "game/zrcadlo.h"
#include "linka.h"

using namespace game;

namespace {

// Each pile of a side holds just its top card: `zleva` from pile 1 to pile 5
// ("" for an empty pile).
void hromadky(Stul& s, Strana strana, std::array<const char*, 5> karty)
{
    for (int n = 1; n <= 5; ++n) {
        Hromadka& p = strana == Strana::Hrac ? s.hrac(n) : s.pocitac(n);
        p.karty = {};
        p.slot(1) = karty[static_cast<std::size_t>(n - 1)];
    }
}

struct Zaznamy : Rozhodci::Posluchac {
    std::vector<NaHromadu> rozhodnuti;
    std::vector<Hod> odmitnute;
    void naHromadu(const NaHromadu& r) override { rozhodnuti.push_back(r); }
    void odmitnut(const Hod& h) override { odmitnute.push_back(h); }
};

}  // namespace

// One heap state, one winner: the referee takes a throw only onto the heap as
// it stands, from the top of a pile the thrower holds, while the race runs.
TEST(Rozhodci, TakesTheFirstValidThrowOntoAStateAndRefusesTheRest)
{
    struct Pripad {
        const char* co;
        Hod hod;           // from the guest; deal 1, heap "7a" at state 3
        bool hraje;
        Rozhodci::Verdikt verdikt;
    };
    const Ucastnik H = Ucastnik::Host;
    const Pripad pripady[] = {
        {"a fitting top card onto the heap as it stands", {1, H, 2, "8b", 3, "7a"}, true, Rozhodci::Verdikt::Prijat},
        {"onto a state already gone", {1, H, 2, "8b", 2, "7a"}, true, Rozhodci::Verdikt::Odmitnut},
        {"onto another card than the heap's", {1, H, 2, "8b", 3, "9c"}, true, Rozhodci::Verdikt::Odmitnut},
        {"a card held beneath a top", {1, H, 1, "6c", 3, "7a"}, true, Rozhodci::Verdikt::Odmitnut},
        {"a top card that does not fit", {1, H, 3, "Kd", 3, "7a"}, true, Rozhodci::Verdikt::Odmitnut},
        {"while the race stands", {1, H, 2, "8b", 3, "7a"}, false, Rozhodci::Verdikt::Odmitnut},
        {"a card the guest does not hold", {1, H, 2, "6d", 3, "7a"}, true, Rozhodci::Verdikt::Nemozny},
        {"onto a state no throw in flight could reach", {1, H, 2, "8b", 3 + Zrcadlo::NEJVIC_CEKA + 1, "7a"}, true,
         Rozhodci::Verdikt::Nemozny},
        {"from a pile that is none", {1, H, 6, "8b", 3, "7a"}, true, Rozhodci::Verdikt::Nemozny},
        {"from the deal before", {0, H, 2, "8b", 3, "7a"}, true, Rozhodci::Verdikt::Stary},
    };
    for (const Pripad& p : pripady) {
        Stul stul;
        hromadky(stul, Strana::Hrac, {"Ka", "", "", "", ""});
        hromadky(stul, Strana::Pocitac, {"8c", "8b", "Kd", "", ""});
        stul.pocitac(1).slot(2) = "6c";
        Zaznamy z;
        Rozhodci r(stul, z);
        r.novaHra();
        r.hraje = true;
        for (const char* k : {"2a", "3a", "7a"})
            r.balicek(k, 0);
        r.hraje = p.hraje;
        z.rozhodnuti.clear();

        EXPECT_EQ(r.hodHosta(p.hod, 10), p.verdikt) << p.co;
        const bool prijat = p.verdikt == Rozhodci::Verdikt::Prijat;
        EXPECT_EQ(stul.hromada, prijat ? "8b" : "7a") << p.co;
        EXPECT_EQ(r.stav(), prijat ? 4u : 3u) << p.co;
        EXPECT_EQ(z.rozhodnuti.size(), prijat ? 1u : 0u) << p.co;
        // Only a refusal is told: a throw of an old deal or one no honest
        // guest sends gets no answer.
        EXPECT_EQ(z.odmitnute.size(), p.verdikt == Rozhodci::Verdikt::Odmitnut ? 1u : 0u) << p.co;
    }
}

// The host's throw made at 100 ms waits one link delay (25 ms); a guest's
// throw counts at its arrival less that delay, so it wins when it was made
// before 100 ms, whenever it arrives inside the wait.
TEST(Rozhodci, AThrowCountsFromWhenItWasMadeNotFromWhenItArrived)
{
    struct Pripad {
        bool vyrovnavat;
        std::int64_t prichodHosta;
        std::optional<Ucastnik> vitez;
    };
    const Pripad pripady[] = {
        {true, 110, Ucastnik::Host},       // made at 85
        {true, 124, Ucastnik::Host},       // made at 99
        {true, 125, Ucastnik::Hostitel},   // made at 100: a tie goes to the throw already held
        {true, 140, Ucastnik::Hostitel},   // made at 115
        {false, 101, Ucastnik::Hostitel},  // the naive host decides its own at once
    };
    for (const Pripad& p : pripady) {
        Stul stul;
        hromadky(stul, Strana::Hrac, {"8a", "", "", "", ""});
        hromadky(stul, Strana::Pocitac, {"6b", "", "", "", ""});
        Zaznamy z;
        Rozhodci r(stul, z);
        r.vyrovnavat = p.vyrovnavat;
        r.zpozdeni(25);
        r.novaHra();
        r.hraje = true;
        r.balicek("7c", 0);

        r.hodHostitele(Hod{1, Ucastnik::Hostitel, 1, "8a", 1, "7c"}, 100);
        EXPECT_EQ(r.dalsi(), p.vyrovnavat ? 125 : std::numeric_limits<std::int64_t>::max());
        for (std::int64_t t = 101; t < p.prichodHosta; ++t)
            r.tik(t);
        r.hodHosta(Hod{1, Ucastnik::Host, 1, "6b", 1, "7c"}, p.prichodHosta);
        r.tik(200);

        ASSERT_EQ(z.rozhodnuti.size(), 2u) << p.prichodHosta;
        EXPECT_EQ(z.rozhodnuti[1].kdo, p.vitez) << p.prichodHosta;
        ASSERT_EQ(z.odmitnute.size(), 1u) << p.prichodHosta;
        EXPECT_NE(z.odmitnute[0].kdo, p.vitez) << p.prichodHosta;
    }
}

// The thrower sees the card leave at once and chain the next throw onto it;
// when the opponent's card takes that heap state, both cards are back on
// their piles before the refusals arrive, and stay there after them.
TEST(Zrcadlo, ARefusedCardAndTheThrowsChainedOntoItReturnToTheirPiles)
{
    Stul rozdany;
    hromadky(rozdany, Strana::Hrac, {"8a", "9b", "", "", ""});
    hromadky(rozdany, Strana::Pocitac, {"6c", "", "", "", ""});
    Zrcadlo z(Ucastnik::Host);
    z.rozdani(4, rozdany);
    ASSERT_EQ(z.naHromadu(NaHromadu{4, 1, std::nullopt, 0, "7d"}), Zrcadlo::Verdikt::Dobre);

    const std::optional<Hod> prvni = z.hod(1);
    const std::optional<Hod> druhy = z.hod(2);
    ASSERT_TRUE(prvni && druhy);
    EXPECT_EQ(*prvni, (Hod{4, Ucastnik::Host, 1, "8a", 1, "7d"}));
    EXPECT_EQ(*druhy, (Hod{4, Ucastnik::Host, 2, "9b", 2, "8a"}));
    EXPECT_EQ(z.pohled().hromada, "9b");
    EXPECT_TRUE(z.pohled().hrac(1).prazdna());
    EXPECT_FALSE(z.hod(1)) << "nothing left to throw from pile 1 as shown";

    // The host's card took state 2.
    ASSERT_EQ(z.naHromadu(NaHromadu{4, 2, Ucastnik::Hostitel, 1, "6c"}), Zrcadlo::Verdikt::Dobre);
    const Stul v = z.pohled();
    EXPECT_EQ(v.hromada, "6c");
    EXPECT_EQ(v.hrac(1).vrch(), "8a");
    EXPECT_EQ(v.hrac(2).vrch(), "9b");

    EXPECT_EQ(z.odmitnut(*druhy), Zrcadlo::Verdikt::Nemozne) << "refusals come in the order of the throws";
    EXPECT_EQ(z.odmitnut(*prvni), Zrcadlo::Verdikt::Dobre);
    EXPECT_EQ(z.odmitnut(*druhy), Zrcadlo::Verdikt::Dobre);
    EXPECT_TRUE(z.cekajici().empty());
    EXPECT_TRUE(stejnyStul(z.pohled(), v));
}

// What no honest host sends: the guest's table takes none of it.
TEST(Zrcadlo, RefusesDecisionsNoHonestHostMakes)
{
    struct Pripad {
        const char* co;
        NaHromadu r;
    };
    const Pripad pripady[] = {
        {"a state out of turn", {4, 3, std::nullopt, 0, "5a"}},
        {"a state again", {4, 1, std::nullopt, 0, "5a"}},
        {"another deal", {5, 2, std::nullopt, 0, "5a"}},
        {"the opponent's card not on top of its pile", {4, 2, Ucastnik::Hostitel, 1, "6d"}},
        {"the opponent's card that does not fit", {4, 2, Ucastnik::Hostitel, 2, "Qc"}},
        {"a card of mine I did not throw", {4, 2, Ucastnik::Host, 1, "8a"}},
        {"a stock card that is none", {4, 2, std::nullopt, 0, ""}},
    };
    for (const Pripad& p : pripady) {
        Stul rozdany;
        hromadky(rozdany, Strana::Hrac, {"8a", "", "", "", ""});
        hromadky(rozdany, Strana::Pocitac, {"6c", "Qc", "", "", ""});
        rozdany.pocitac(1).slot(2) = "6d";
        Zrcadlo z(Ucastnik::Host);
        z.rozdani(4, rozdany);
        ASSERT_EQ(z.naHromadu(NaHromadu{4, 1, std::nullopt, 0, "7d"}), Zrcadlo::Verdikt::Dobre);
        const Stul predtim = z.stul;
        EXPECT_EQ(z.naHromadu(p.r), Zrcadlo::Verdikt::Nemozne) << p.co;
        EXPECT_TRUE(stejnyStul(z.stul, predtim)) << p.co;
        EXPECT_EQ(z.stav(), 1u) << p.co;
    }
}

// A ping about once a second and nothing more; the delay is the median of the
// last round trips, halved and capped, so one slow answer does not move it
// and a peer answering late cannot buy a long window.
TEST(Odezva, MeasuresTheRoundTripByOnePingASecond)
{
    Odezva o;
    std::vector<std::int64_t> pingy;
    std::optional<std::uint16_t> venku;
    const std::int64_t obehy[] = {40, 60, 50, 900, 50, 44, 52};
    std::size_t dalsi = 0;
    std::int64_t odeslan = 0;
    for (std::int64_t t = 0; t <= 7000; ++t) {
        if (venku && t == odeslan + obehy[dalsi]) {
            EXPECT_TRUE(o.pong(*venku, t));
            EXPECT_FALSE(o.pong(*venku, t)) << "a ping is answered once";
            venku.reset();
            ++dalsi;
        }
        if (auto c = o.ping(t)) {
            pingy.push_back(t);
            venku = c;
            odeslan = t;
        }
    }
    EXPECT_EQ(pingy, (std::vector<std::int64_t>{0, 1000, 2000, 3000, 4000, 5000, 6000, 7000}));
    EXPECT_EQ(o.dalsi(), 8000);
    EXPECT_EQ(o.obeh(), 50);   // median of 60, 50, 900, 50, 44
    EXPECT_EQ(o.jednosmerne(), 25);
    EXPECT_FALSE(o.pong(12345, 7001)) << "a pong for no ping";

    Odezva pomala;
    for (std::int64_t t = 0; t < 5000; t += 1000)
        pomala.pong(*pomala.ping(t), t + 700);
    EXPECT_EQ(pomala.obeh(), 700);
    EXPECT_EQ(pomala.jednosmerne(), Odezva::NEJVIC_MS);
}

namespace {

// A race between two people: the host's referee and table, the guest's table,
// and the link between them, one millisecond at a time.
class DvaHraci : public ::testing::Test, public Rozhodci::Posluchac {
protected:
    struct Ping {
        std::uint16_t cislo;
    };
    struct Pong {
        std::uint16_t cislo;
    };
    struct Odmitnuti {
        Hod hod;
    };
    struct Rozdani {
        std::uint16_t hra;
        Stul stul;   // the host's rows
    };
    using Zprava = std::variant<Hod, NaHromadu, Odmitnuti, Ping, Pong, Rozdani>;

    // A player who throws the leftmost card fitting each new heap shown, a
    // reaction time after it showed.
    struct Skript {
        Skript(unsigned seminko = 0, int od_ = 0, int az_ = 0) : nahoda(seminko), od(od_), az(az_) {}
        std::mt19937 nahoda;
        int od, az;   // the reaction time, ms
        std::uint32_t videl = ~0u;
        std::optional<std::int64_t> kdy;
        int hromadka = 0;
        int hodu = 0;
    };

    std::int64_t ted = 0;
    Linka<Zprava> linka;
    Stul stul;
    Rozhodci rozhodci{stul, *this};
    Zrcadlo hostitel{Ucastnik::Hostitel};
    Zrcadlo host{Ucastnik::Host};
    Odezva odezva;
    // What the host's own table shows later than it was decided.
    Odklad<Zprava> ukaz;
    Skript skriptHostitele, skriptHosta;

    // The tables after each heap state of the current deal.
    std::map<std::uint32_t, Stul> snimkyRozhodci, snimkyHostitele, snimkyHosta;
    std::vector<NaHromadu> rozhodnuti;
    std::vector<Hod> odmitnute;
    std::int64_t posledniKarta = 0;
    int dat = 0;                    // ms without a card before the next stock card; 0 none
    std::vector<Karta> balicek;
    std::size_t dalsiZBalicku = 0;

    void naHromadu(const NaHromadu& r) override
    {
        snimkyRozhodci[r.stav] = stul;
        rozhodnuti.push_back(r);
        posledniKarta = ted;
        ukaz.vloz(ted + rozhodci.ukazHostiteliZa(r), r);
        linka.hostovi(ted, r);
    }
    void odmitnut(const Hod& h) override
    {
        odmitnute.push_back(h);
        if (h.kdo == Ucastnik::Hostitel)
            ukaz.vloz(ted, Odmitnuti{h});
        else
            linka.hostovi(ted, Odmitnuti{h});
    }

    void rozdej(const Stul& s)
    {
        rozhodci.novaHra();
        stul = s;
        stul.hromada.clear();
        snimkyRozhodci.clear();
        snimkyHostitele.clear();
        snimkyHosta.clear();
        ukaz.vloz(ted, Rozdani{rozhodci.hra(), stul});
        linka.hostovi(ted, Rozdani{rozhodci.hra(), stul});
        posledniKarta = ted;
        rozhodci.hraje = true;
    }

    // One table takes what the host decided.
    static void prijmi(Zrcadlo& z, const Zprava& co, Ucastnik ja, std::map<std::uint32_t, Stul>& snimky)
    {
        if (const auto* r = std::get_if<NaHromadu>(&co)) {
            ASSERT_EQ(z.naHromadu(*r), Zrcadlo::Verdikt::Dobre);
            snimky[r->stav] = z.stul;
        } else if (const auto* o = std::get_if<Odmitnuti>(&co)) {
            ASSERT_EQ(z.odmitnut(o->hod), Zrcadlo::Verdikt::Dobre);
        } else if (const auto* d = std::get_if<Rozdani>(&co)) {
            z.rozdani(d->hra, ja == Ucastnik::Hostitel ? d->stul : otoceny(d->stul));
        }
    }

    void hraj(Skript& s, Zrcadlo& z, bool hostitel)
    {
        std::uint32_t stav = 0;
        const Stul v = z.pohled(stav);
        if (stav != s.videl || v.hromada.empty()) {
            s.videl = stav;
            s.kdy.reset();
            for (int sloupec = 1; sloupec <= 5 && !v.hromada.empty(); ++sloupec) {
                const Karta& k = v.hrac(cisloHromadky(sloupec)).vrch();
                if (!k.empty() && pasujeNa(k, v.hromada)) {
                    s.hromadka = cisloHromadky(sloupec);
                    s.kdy = ted + std::uniform_int_distribution<int>(s.od, s.az)(s.nahoda);
                    break;
                }
            }
        }
        if (!s.kdy || ted < *s.kdy)
            return;
        s.kdy.reset();
        if (const std::optional<Hod> h = z.hod(s.hromadka)) {
            ++s.hodu;
            if (hostitel)
                rozhodci.hodHostitele(*h, ted);
            else
                linka.hostiteli(ted, *h);
        }
    }

    void krok()
    {
        ++ted;
        linka.kHostiteli.vydej(ted, [this](Zprava& z) {
            if (const auto* h = std::get_if<Hod>(&z)) {
                EXPECT_NE(rozhodci.hodHosta(*h, ted), Rozhodci::Verdikt::Nemozny);
            } else if (const auto* p = std::get_if<Pong>(&z)) {
                EXPECT_TRUE(odezva.pong(p->cislo, ted));
                rozhodci.zpozdeni(odezva.jednosmerne());
            }
        });
        rozhodci.tik(ted);
        // The referee holds a stock card as it holds the host's throws.
        if (rozhodci.hraje && dat > 0 && ted - posledniKarta >= dat && !rozhodci.drziBalicek()) {
            rozhodci.balicek(balicek[dalsiZBalicku % balicek.size()], ted);
            ++dalsiZBalicku;
        }
        if (const std::optional<std::uint16_t> c = odezva.ping(ted))
            linka.hostovi(ted, Ping{*c});
        ukaz.vydej(ted, [this](Zprava& z) { prijmi(hostitel, z, Ucastnik::Hostitel, snimkyHostitele); });
        linka.kHostovi.vydej(ted, [this](Zprava& z) {
            if (const auto* p = std::get_if<Ping>(&z))
                linka.hostiteli(ted, Pong{p->cislo});
            else
                prijmi(host, z, Ucastnik::Host, snimkyHosta);
        });
        if (rozhodci.hraje) {
            hraj(skriptHostitele, hostitel, true);
            hraj(skriptHosta, host, false);
        }
        if (hracVyhral(stul) || pocitacVyhral(stul))
            rozhodci.hraje = false;
    }

    // Stops the race and runs the clock until everything sent has arrived
    // and every throw held is decided.
    void dobehni()
    {
        rozhodci.hraje = false;
        for (int i = 0; i < 2000 && !(linka.prazdna() && ukaz.prazdny() && rozhodci.dalsi() == INT64_MAX); ++i)
            krok();
        ASSERT_TRUE(linka.prazdna() && ukaz.prazdny());
    }

    // Both tables went through the referee's states card by card.
    void stejneStoly()
    {
        ASSERT_FALSE(snimkyRozhodci.empty());
        EXPECT_EQ(snimkyHostitele.size(), snimkyRozhodci.size());
        EXPECT_EQ(snimkyHosta.size(), snimkyRozhodci.size());
        for (const auto& [stav, s] : snimkyRozhodci) {
            EXPECT_TRUE(stejnyStul(snimkyHostitele[stav], s)) << "the host's table after state " << stav;
            EXPECT_TRUE(stejnyStul(snimkyHosta[stav], otoceny(s))) << "the guest's table after state " << stav;
        }
        EXPECT_TRUE(hostitel.cekajici().empty());
        EXPECT_TRUE(host.cekajici().empty());
        EXPECT_TRUE(stejnyStul(hostitel.pohled(), stul));
        EXPECT_TRUE(stejnyStul(host.pohled(), otoceny(stul)));
    }
};

}  // namespace

// Whole games of two quick players, over links from none to a slow one: after
// every card both tables show what the referee decided, and contested throws
// are refused and return to their piles.
TEST_F(DvaHraci, BothTablesAgreeAfterEveryCardOverAnyLink)
{
    for (const std::int64_t jednosmerne : {0, 25, 75}) {
        SCOPED_TRACE(jednosmerne);
        linka.jednosmerne = jednosmerne;
        // The delay is measured anew before the deal.
        for (int i = 0; i < 6000; ++i)
            krok();
        ASSERT_EQ(rozhodci.zpozdeni(), jednosmerne);
        std::mt19937 g(static_cast<unsigned>(jednosmerne) + 3);
        Stul rozdany;
        rozdat(rozdany, [&g](int horni) { return std::uniform_int_distribution<int>(1, horni)(g); });
        balicek.assign(rozdany.balik.begin() + 31, rozdany.balik.begin() + 75);
        dat = 1500;
        skriptHostitele = Skript(1, 150, 450);
        skriptHosta = Skript(2, 150, 450);
        odmitnute.clear();
        rozdej(rozdany);
        for (int i = 0; i < 600000 && rozhodci.hraje; ++i)
            krok();
        EXPECT_FALSE(rozhodci.hraje) << "a side has won";
        dobehni();
        stejneStoly();
        if (jednosmerne > 0) {
            EXPECT_FALSE(odmitnute.empty()) << "no throw was contested";
        }
        EXPECT_GT(skriptHostitele.hodu, 0);
        EXPECT_GT(skriptHosta.hodu, 0);
    }
}

// Two players of equal speed over a 50 ms round trip, both throwing onto each
// stock card: judged by when the throws were made, each wins about half;
// judged by when they reach the host, the host wins nearly all.
TEST_F(DvaHraci, PlayersOfEqualSpeedWinHalfTheContestedThrows)
{
    struct Pripad {
        bool vyrovnavat;
        double od, az;   // the host's share of wins
    };
    for (const Pripad& p : {Pripad{true, 0.40, 0.60}, Pripad{false, 0.90, 1.00}}) {
        SCOPED_TRACE(p.vyrovnavat);
        rozhodci.vyrovnavat = p.vyrovnavat;
        linka.jednosmerne = 25;
        skriptHostitele = Skript(11, 270, 330);
        skriptHosta = Skript(12, 270, 330);
        // Every card a seven and the stock sixes and eights: each stock card
        // fits one card of each player, and the heap's seven then fits none.
        Stul sedmy;
        for (int n = 1; n <= 5; ++n)
            for (int k = 1; k <= n; ++k) {
                sedmy.hrac(n).slot(k) = k % 2 ? "7a" : "7b";
                sedmy.pocitac(n).slot(k) = k % 2 ? "7c" : "7d";
            }
        balicek = {"6a", "8b"};
        dat = 1000;
        // The link's delay is measured before the first deal.
        for (int i = 0; i < 2500; ++i)
            krok();
        ASSERT_EQ(rozhodci.zpozdeni(), p.vyrovnavat ? 25 : 0);

        int vyhryHostitele = 0, sporu = 0;
        for (int rozdani = 0; rozdani < 20; ++rozdani) {
            rozdej(sedmy);
            rozhodnuti.clear();
            // Ten stock cards: fewer than either player's fifteen sevens.
            while (dalsiZBalicku % 10 != 0 || rozhodnuti.empty()) {
                const std::size_t predtim = dalsiZBalicku;
                for (int i = 0; i < 5000 && dalsiZBalicku == predtim; ++i)
                    krok();
                ASSERT_NE(dalsiZBalicku, predtim);
            }
            dobehni();
            stejneStoly();
            for (const NaHromadu& r : rozhodnuti)
                if (r.kdo) {
                    ++sporu;
                    vyhryHostitele += *r.kdo == Ucastnik::Hostitel;
                }
        }
        // Both players had a card for every stock card but each deal's last,
        // and one of them won it.
        EXPECT_EQ(sporu, 180);
        const double podil = static_cast<double>(vyhryHostitele) / sporu;
        EXPECT_GE(podil, p.od) << vyhryHostitele << " of " << sporu;
        EXPECT_LE(podil, p.az) << vyhryHostitele << " of " << sporu;
    }
}
