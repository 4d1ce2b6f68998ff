// A race between two people played by the real race code over a simulated
// link on a hand-moved clock: both tables agree after every card, a stale
// throw is refused and its card goes back, neither side is favoured, either
// player starts, pauses and deals, a guest refuses what no honest host
// tells, and a player left alone goes on against the computer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "game/kontrola.h"
#include "zapas.h"

using namespace game;
using zapas::Hrac;
using zapas::Zapas;

namespace {

// A deal in which no player's card fits another's: the players hold only
// 3, 5, 7, 9, J and K, the stock only 2, 4, 6, 8, 10, Q and A. Each stock
// card then fits a card of either player at most once, and the card thrown
// onto it fits nothing either holds: every stock card is one contest at most.
std::array<Karta, 105> bezRetezu(std::mt19937& g)
{
    std::vector<Karta> hracu, balicku;
    for (int kolo = 0; kolo < 2; ++kolo)
        for (std::string_view k : KODY)
            (std::strchr("3579JK", k[0]) ? hracu : balicku).emplace_back(k);
    std::shuffle(hracu.begin(), hracu.end(), g);
    std::shuffle(balicku.begin(), balicku.end(), g);
    // The players' piles take slots 1 .. 30 and the stock 31 .. 74; the rest
    // lie unused beyond.
    std::vector<Karta> poradi(hracu.begin(), hracu.begin() + 30);
    poradi.insert(poradi.end(), balicku.begin(), balicku.begin() + 44);
    poradi.insert(poradi.end(), hracu.begin() + 30, hracu.end());
    poradi.insert(poradi.end(), balicku.begin() + 44, balicku.end());
    std::array<Karta, 105> balik{};
    std::copy(poradi.begin(), poradi.end(), balik.begin() + 1);
    return balik;
}

long long poslednich(const std::vector<zapas::Okno::Ovladani>& v, long long od, std::vector<zapas::Okno::Ovladani>& ven)
{
    for (const auto& o : v)
        if (o.ms >= od)
            ven.push_back(o);
    return static_cast<long long>(ven.size());
}

int prijatych(const Zapas& z, Ucastnik kdo)
{
    int n = 0;
    for (const Oznameni& o : z.odeslano)
        if (const auto* r = std::get_if<NaHromadu>(&o); r && r->kdo == kdo)
            ++n;
    return n;
}

}  // namespace

// Whole games of two quick players over links from none to a slow one:
// after every card both tables show what the referee decided, the
// countdown, the phase and the winner reach both tables at the same moment,
// contested throws are refused and their cards go back, and each player's
// record counts the game as one against a person.
TEST(Souboj, BothTablesAgreeAfterEveryCardOverAnyLink)
{
    for (const std::int64_t jednosmerne : {0, 25, 75}) {
        SCOPED_TRACE(jednosmerne);
        Zapas z(jednosmerne, 3 + static_cast<unsigned>(jednosmerne));
        z.hostitel.dat = 2;
        // The delay is measured before the game starts.
        z.kroky(2500);
        ASSERT_EQ(z.souboj(z.hostitel).rozhodci().zpozdeni(), jednosmerne);
        z.hracHostitele = Hrac(1, 150, 450);
        z.hracHosta = Hrac(2, 150, 450);
        const long long start = z.ted;
        z.hostitel.Button1Click();
        z.dorucuj();
        ASSERT_TRUE(z.dokud(
            [&z] { return z.hostitel.fazeNaStole() == Faze::Dohrana && z.host.fazeNaStole() == Faze::Dohrana; },
            600000));
        z.dobehni();
        z.stejneStoly();

        ASSERT_EQ(z.oknoHostitele.oznameni.size(), 1u);
        ASSERT_EQ(z.oknoHosta.oznameni.size(), 1u);
        EXPECT_NE(z.oknoHostitele.oznameni[0], z.oknoHosta.oznameni[0]) << "one won, the other lost";
        EXPECT_EQ(z.oknoHostitele.oznamenoV, z.oknoHosta.oznamenoV);
        std::vector<zapas::Okno::Ovladani> uHostitele, uHosta;
        poslednich(z.oknoHostitele.ovladani, start, uHostitele);
        poslednich(z.oknoHosta.ovladani, start, uHosta);
        EXPECT_GT(uHosta.size(), 3u);
        EXPECT_EQ(uHostitele, uHosta) << "the countdown and the phase at the same moments";

        const int hostitelu = prijatych(z, Ucastnik::Hostitel), hostu = prijatych(z, Ucastnik::Host);
        EXPECT_GT(hostitelu, 0);
        EXPECT_GT(hostu, 0);
        const auto odmitnutych = static_cast<int>(z.hracHostitele.hody.size() + z.hracHosta.hody.size())
                                 - hostitelu - hostu;
        if (jednosmerne > 0) {
            EXPECT_GT(odmitnutych, 0) << "no throw was contested";
        }

        const bool vyhralHostitel = z.oknoHostitele.oznameni[0] == Vitez::Hrac;
        for (Hra* h : {&z.hostitel, &z.host}) {
            const Souhrn& s = h->statistika.souhrn;
            const bool vyhral = vyhralHostitel == (h == &z.hostitel);
            EXPECT_EQ(s.odehrano + s.vyhral + s.prohral + s.nedohrano, 0) << "no game against the computer";
            EXPECT_EQ(s.lideVyhral, vyhral ? 1 : 0);
            EXPECT_EQ(s.lideProhral, vyhral ? 0 : 1);
            ASSERT_EQ(s.posledni.size(), 1u);
            EXPECT_EQ(s.posledni.back().vysledek, vyhral ? 'H' : 'P');
            EXPECT_EQ(s.posledni.back().hody, h == &z.hostitel ? hostitelu : hostu);
            EXPECT_GE(s.posledni.back().median, 150);
        }
    }
}

// Two players of equal speed over a 50 ms round trip, both throwing onto
// each stock card as their tables show it: judged by when the throws were
// made, each wins about half; judged by when they reach the host, as a
// naive host would, the host wins nearly all.
TEST(Souboj, PlayersOfEqualSpeedWinHalfTheContestedThrows)
{
    struct Pripad {
        bool vyrovnavat;
        double od, az;   // the host's share of wins
    };
    for (const Pripad& p : {Pripad{true, 0.40, 0.60}, Pripad{false, 0.90, 1.00}}) {
        SCOPED_TRACE(p.vyrovnavat);
        Zapas z(25, 11);
        z.souboj(z.hostitel).rozhodci().vyrovnavat = p.vyrovnavat;
        z.hostitel.dat = 1;
        z.kroky(2500);
        std::mt19937 g(5);
        int sporu = 0, vyhryHostitele = 0;
        for (int rozdani = 0; rozdani < 25 && sporu < 200; ++rozdani) {
            z.pristeRozdej(bezRetezu(g));
            z.hostitel.Button2Click();
            const std::uint16_t hra = z.souboj(z.hostitel).rozhodci().hra();
            ASSERT_TRUE(z.dokud([&] { return z.souboj(z.host).hra() == hra && z.souboj(z.hostitel).hra() == hra; }, 1000));
            z.hracHostitele = Hrac(100 + rozdani, 270, 330);
            z.hracHosta = Hrac(200 + rozdani, 270, 330);
            const std::size_t od = z.odeslano.size();
            z.hostitel.Button1Click();
            ASSERT_TRUE(z.dokud([&] { return z.host.fazeNaStole() == Faze::Dohrana; }, 300000));
            z.dobehni();
            z.stejneStoly();
            // A contest: both threw onto the same stock card.
            for (std::size_t i = od; i < z.odeslano.size(); ++i) {
                const auto* r = std::get_if<NaHromadu>(&z.odeslano[i]);
                if (!r || !r->kdo || r->hra != hra)
                    continue;
                const auto naStav = [&](const Hrac& h) {
                    return std::any_of(h.hody.begin(), h.hody.end(),
                                       [&](const Hod& t) { return t.hra == hra && t.stav + 1 == r->stav; });
                };
                if (naStav(z.hracHostitele) && naStav(z.hracHosta)) {
                    ++sporu;
                    vyhryHostitele += *r->kdo == Ucastnik::Hostitel;
                }
            }
        }
        ASSERT_GE(sporu, 150);
        const double podil = static_cast<double>(vyhryHostitele) / sporu;
        EXPECT_GE(podil, p.od) << vyhryHostitele << " of " << sporu;
        EXPECT_LE(podil, p.az) << vyhryHostitele << " of " << sporu;
    }
}

// The host's card shows on the guest's table one link delay after it is
// thrown, unless a throw of the guest's own onto that heap may still win it:
// then the guest's own card shows, and the referee's decision settles it.
TEST(Souboj, TheHostsCardShowsOnTheGuestsTableOneDelayAfterItIsThrown)
{
    struct Pripad {
        const char* co;
        std::optional<int> host;   // when the guest throws, ms after the host; none: it does not
        bool vyhralHost;
    };
    const Pripad pripady[] = {
        {"the guest does not throw", std::nullopt, false},
        {"the guest threw 10 ms earlier", -10, true},
        {"the guest throws 10 ms later", 10, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        std::mt19937 g(21);
        std::optional<Zapas> z;
        int sloupecHostitele = 0, sloupecHosta = 0;
        Karta kartaHostitele, kartaHosta;
        // A deal whose first stock card fits a top card of either player,
        // two different cards.
        for (int pokus = 0; pokus < 200 && kartaHostitele.empty(); ++pokus) {
            z.emplace(25, 31);
            z->hostitel.dat = 10;
            z->pristeRozdej(bezRetezu(g));
            z->hostitel.Button2Click();
            const Stul& s = z->hostitel.stul;
            const int h = conv(std::string_view(s.balik[31]).substr(0, 1));
            sloupecHostitele = pasujiciSloupec(s, Strana::Hrac, h);
            sloupecHosta = pasujiciSloupec(s, Strana::Pocitac, h);
            if (sloupecHostitele && sloupecHosta
                && s.hrac(cisloHromadky(sloupecHostitele)).vrch() != s.pocitac(cisloHromadky(sloupecHosta)).vrch()) {
                kartaHostitele = s.hrac(cisloHromadky(sloupecHostitele)).vrch();
                kartaHosta = s.pocitac(cisloHromadky(sloupecHosta)).vrch();
            }
        }
        ASSERT_FALSE(kartaHostitele.empty());
        z->kroky(2500);
        z->hracHostitele.hraje = z->hracHosta.hraje = false;
        z->hostitel.Button1Click();
        ASSERT_TRUE(z->dokud([&] { return !z->host.naStole().hromada.empty(); }, 1000));
        ASSERT_EQ(z->hostitel.naStole().hromada, z->host.naStole().hromada) << "the stock card at the same moment";

        const long long t = z->ted + 200;
        std::optional<long long> uHostaV;
        for (long long i = 0; i < 400; ++i) {
            z->krok();
            if (p.host && z->ted == t + *p.host)
                z->host.FormKeyDown(sloupecHosta);
            if (z->ted == t)
                z->hostitel.FormKeyDown(sloupecHostitele);
            if (!uHostaV && z->host.naStole().hromada == kartaHostitele)
                uHostaV = z->ted;
        }
        if (p.host && *p.host < 0)
            EXPECT_FALSE(uHostaV) << "the guest's own card shows, and wins";
        else if (p.host)
            EXPECT_EQ(uHostaV, t + 50) << "shown when decided, the guest's own card back";
        else
            EXPECT_EQ(uHostaV, t + 25) << "shown as the announcement comes";
        z->dobehni();
        const Karta vitez = p.vyhralHost ? kartaHosta : kartaHostitele;
        EXPECT_EQ(z->host.naStole().hromada, vitez);
        EXPECT_EQ(z->hostitel.naStole().hromada, vitez);
        z->stejneStoly();
    }
}

// Either player starts, pauses and continues the race, and both see each
// change at the same moment; two presses at once do not undo each other.
// The guest's F2 deals anew on both tables where the host's would.
TEST(Souboj, EitherPlayerStartsPausesContinuesAndDeals)
{
    Zapas z(25);
    z.hracHostitele.hraje = z.hracHosta.hraje = false;
    z.kroky(2500);
    const auto obe = [&z](Faze f) { return z.hostitel.fazeNaStole() == f && z.host.fazeNaStole() == f; };

    z.host.Button1Click();
    ASSERT_TRUE(z.dokud([&] { return obe(Faze::Bezi); }, 200));
    // A minimised window pauses no race between two people.
    z.hostitel.skryto();
    z.host.skryto();
    z.kroky(1500);
    EXPECT_TRUE(obe(Faze::Bezi));

    z.host.Button1Click();
    z.hostitel.Button1Click();
    ASSERT_TRUE(z.dokud([&] { return obe(Faze::Zastavena); }, 200));
    z.kroky(500);
    EXPECT_TRUE(obe(Faze::Zastavena)) << "the second press of the same pause did not continue the race";

    z.host.Button2Click();
    const std::uint16_t hra = 2;
    ASSERT_TRUE(z.dokud([&] { return z.souboj(z.hostitel).rozhodci().hra() == hra; }, 200));
    ASSERT_TRUE(z.dokud([&] { return z.souboj(z.host).hra() == hra && obe(Faze::Pripravena); }, 200));
    EXPECT_TRUE(z.host.naStole().hromada.empty());

    z.hostitel.Button1Click();
    ASSERT_TRUE(z.dokud([&] { return obe(Faze::Bezi); }, 200));
    z.host.Button2Click();
    z.kroky(500);
    EXPECT_EQ(z.souboj(z.hostitel).rozhodci().hra(), hra) << "no new deal while the race runs";
    EXPECT_TRUE(obe(Faze::Bezi));

    std::vector<zapas::Okno::Ovladani> uHostitele, uHosta;
    poslednich(z.oknoHostitele.ovladani, 2500, uHostitele);
    poslednich(z.oknoHosta.ovladani, 2500, uHosta);
    EXPECT_EQ(uHostitele, uHosta);
    EXPECT_EQ(z.nemoznych, 0);
}

// What no honest host tells ends the connection at the guest: its table
// takes none of it.
TEST(Souboj, TheGuestRefusesWhatNoHonestHostTells)
{
    struct Pripad {
        const char* co;
        std::function<Oznameni(const Zapas&)> zprava;
    };
    // In each case the host's first stock card is on both tables.
    const auto karta = [](const Zapas& z, int n) { return z.hostitel.stul.hrac(n).vrch(); };
    // A card neither player holds.
    const auto nikoho = [](const Zapas& z) {
        for (std::string_view k : KODY)
            if (!drzi(z.hostitel.stul, Strana::Hrac, Karta(k)) && !drzi(z.hostitel.stul, Strana::Pocitac, Karta(k)))
                return Karta(k);
        return Karta();
    };
    const Pripad pripady[] = {
        {"a card out of turn", [](const Zapas&) { return Oznameni{NaHromadu{1, 3, std::nullopt, 0, "5a"}}; }},
        {"a card of another deal", [](const Zapas&) { return Oznameni{NaHromadu{2, 2, std::nullopt, 0, "5a"}}; }},
        {"the host's card beneath its top",
         [](const Zapas& z) {
             return Oznameni{NaHromadu{1, 2, Ucastnik::Hostitel, 5, z.hostitel.stul.hrac5.slot(2)}};
         }},
        {"a refusal of a throw the guest did not make",
         [karta](const Zapas& z) { return Oznameni{Odmitnuti{Hod{1, Ucastnik::Host, 1, karta(z, 1), 1, "5a"}}}; }},
        {"an announced card the host does not hold",
         [nikoho](const Zapas& z) {
             return Oznameni{Ohlaseni{Hod{1, Ucastnik::Hostitel, 1, nikoho(z), 1, z.hostitel.stul.hromada}}};
         }},
        {"an announced card onto a state already decided",
         [karta](const Zapas& z) {
             return Oznameni{Ohlaseni{Hod{1, Ucastnik::Hostitel, 1, karta(z, 1), 0, "5a"}}};
         }},
        {"the countdown of another deal", [](const Zapas&) { return Oznameni{Odpocet{7, 3}}; }},
        {"the countdown at zero", [](const Zapas&) { return Oznameni{Odpocet{1, 0}}; }},
        {"the race running again", [](const Zapas&) { return Oznameni{FazeHry{1, Faze::Bezi, std::nullopt}}; }},
        {"a winner still holding cards",
         [](const Zapas&) { return Oznameni{FazeHry{1, Faze::Dohrana, Ucastnik::Hostitel}}; }},
        {"a finished race without a winner",
         [](const Zapas&) { return Oznameni{FazeHry{1, Faze::Dohrana, std::nullopt}}; }},
        {"a winner of a race that goes on",
         [](const Zapas&) { return Oznameni{FazeHry{1, Faze::Zastavena, Ucastnik::Host}}; }},
        {"a deal with no countdown", [](const Zapas& z) { return Oznameni{Rozdani{2, 0, z.hostitel.stul}}; }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        Zapas z(0);
        z.hracHostitele.hraje = z.hracHosta.hraje = false;
        z.hostitel.dat = 10;
        z.kroky(100);
        z.hostitel.Button1Click();
        ASSERT_TRUE(z.dokud([&] { return z.souboj(z.host).zrcadlo().stav() == 1; }, 100));
        const Stul predtim = z.host.naStole();
        EXPECT_FALSE(z.souboj(z.host).prijmi(p.zprava(z)));
        EXPECT_TRUE(stejnyStul(z.host.naStole(), predtim));
        EXPECT_EQ(z.souboj(z.host).zrcadlo().stav(), 1u);
        EXPECT_EQ(z.host.fazeNaStole(), Faze::Bezi);
    }
}

// What no honest guest asks ends the connection at the host.
TEST(Souboj, TheHostRefusesThrowsNoHonestGuestMakes)
{
    Zapas z(0);
    z.hracHostitele.hraje = z.hracHosta.hraje = false;
    z.kroky(100);
    z.hostitel.Button1Click();
    ASSERT_TRUE(z.dokud([&] { return z.souboj(z.host).zrcadlo().stav() == 1; }, 100));
    const Stul& s = z.hostitel.stul;
    Karta jehoNe;   // a card of the host's that the guest does not hold
    for (int n = 1; n <= 5 && jehoNe.empty(); ++n)
        if (!drzi(s, Strana::Pocitac, s.hrac(n).vrch()))
            jehoNe = s.hrac(n).vrch();
    ASSERT_FALSE(jehoNe.empty());
    const Hod cizi{1, Ucastnik::Host, 1, jehoNe, 1, s.hromada};
    const Hod zaHostitele{1, Ucastnik::Hostitel, 1, s.pocitac(1).vrch(), 1, s.hromada};
    const Hod daleko{1, Ucastnik::Host, 1, s.pocitac(1).vrch(), 1 + Zrcadlo::NEJVIC_CEKA + 1, s.hromada};
    for (const Hod& h : {cizi, zaHostitele, daleko})
        EXPECT_FALSE(z.souboj(z.hostitel).prijmi(Pozadavek{h}));
    EXPECT_TRUE(z.souboj(z.hostitel).prijmi(Pozadavek{Tlacitko{9, Faze::Bezi}})) << "a press of an old deal is late, not false";
    EXPECT_EQ(z.hostitel.faze(), Faze::Bezi);
}

// When the other game is gone, each player goes on against the computer from
// the table as it was shown: the network game counts as unfinished, the
// race stands paused, and the guest's stock is made of the cards not dealt.
TEST(Souboj, APlayerLeftAloneGoesOnAgainstTheComputer)
{
    Zapas z(25);
    z.hostitel.dat = 2;
    z.kroky(2500);
    z.hracHostitele = Hrac(1, 150, 450);
    z.hracHosta = Hrac(2, 150, 450);
    z.hostitel.Button1Click();
    ASSERT_TRUE(z.dokud([&] { return z.souboj(z.host).zrcadlo().stav() >= 6; }, 60000));
    const Stul rozdany = z.souboj(z.host).rozdany();
    for (Hra* h : {&z.hostitel, &z.host}) {
        SCOPED_TRACE(h == &z.host ? "guest" : "host");
        const Stul videl = h->naStole();
        const int odpocet = h->odpocetNaStole();
        h->protiPocitaci();
        EXPECT_EQ(h->souboj(), nullptr);
        EXPECT_TRUE(stejnyStul(h->stul, videl));
        EXPECT_EQ(h->faze(), Faze::Zastavena);
        EXPECT_EQ(h->label13, odpocet);
        const Souhrn& s = h->statistika.souhrn;
        EXPECT_EQ(s.lideNedohrano, 1);
        EXPECT_EQ(s.nedohrano, 0);
    }
    // Of each card at most two, the stock and the deal together.
    std::map<Karta, int> pocet;
    for (int slot = 31; slot <= 104; ++slot)
        ++pocet[z.host.stul.balik[static_cast<std::size_t>(slot)]];
    for (int n = 1; n <= 5; ++n)
        for (const Hromadka* p : {&rozdany.hrac(n), &rozdany.pocitac(n)})
            for (const Karta& k : p->karty)
                if (!k.empty())
                    ++pocet[k];
    EXPECT_EQ(pocet.count(""), 0u);
    EXPECT_EQ(pocet.size(), 52u);
    for (const auto& [k, n] : pocet)
        EXPECT_EQ(n, 2) << k;

    // The guest continues: the stock and the computer play on.
    zavod::Okno& okno = z.oknoHosta;
    z.host.hodit = 300;
    z.host.Button1Click();
    EXPECT_EQ(z.host.faze(), Faze::Bezi);
    const int pocitac = [&] {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            for (const Karta& k : z.host.stul.pocitac(i).karty)
                n += !k.empty();
        return n;
    }();
    for (int i = 0; i < 20000 && !z.host.dohrano(); ++i) {
        ++okno.ms;
        z.host.Timer1Timer();
    }
    EXPECT_GT(z.host.stul.pozice, 31) << "stock cards came";
    int zbyva = 0;
    for (int i = 1; i <= 5; ++i)
        for (const Karta& k : z.host.stul.pocitac(i).karty)
            zbyva += !k.empty();
    EXPECT_LT(zbyva, pocitac) << "the computer threw";
}
