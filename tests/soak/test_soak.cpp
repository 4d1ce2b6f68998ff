// Thousands of games on a hand-moved clock, played by a random player who
// clicks, presses keys, pauses, continues and deals, also while the computer
// lets waiting events run, with the computer's delay changed at random and
// often set to 0. After every event every card must be accounted for, every
// pile must be whole and the controls must show the phase the game is in.
//
// FRNDAL_SOAK_HRY (games, default 3000) and FRNDAL_SOAK_SEMINKO (seed) let a
// longer or another run be made by hand; a failure names the seed and game.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../game/zavod.h"

using namespace game;
using cas::SEKUNDA;

namespace {

// Delays the settings dialog offers, 0 most often: with it the computer
// throws chains of cards inside one attempt.
constexpr int HODIT[] = {0, 0, 0, 1, 5, 40, 200, 700, 1000, 3000};

struct Porucha {
    std::string text;
};

long long promenna(const char* jmeno, long long vychozi)
{
    const char* v = std::getenv(jmeno);
    return v && *v ? std::atoll(v) : vychozi;
}

// The place of a card code in KODY, or -1 for anything else.
int poradi(const Karta& k)
{
    static constexpr std::string_view RANKY = "234567890JQKA";
    if (k.size() != 2 || k[1] < 'a' || k[1] > 'd')
        return -1;
    const std::size_t r = RANKY.find(k[0]);
    return r == std::string_view::npos ? -1 : static_cast<int>(r) * 4 + (k[1] - 'a');
}

bool jeKod(const Karta& k) { return poradi(k) >= 0; }

using Pocty = std::array<int, 52>;

// The window of the game, played by a random player. Every callback of the
// engine first sorts out what the heap showed last: a stock card moves
// `pozice` on before anything else happens, a throw never does.
class Hrac : public zavod::Okno {
public:
    explicit Hrac(unsigned seminko)
        : g_(std::make_shared<std::mt19937>(seminko)), hra_(*this, zavod::nahoda(g_))
    {
    }

    struct Souhrn {
        long long hry = 0, udalosti = 0, vyhryHrace = 0, vyhryPocitace = 0;
        long long karetBaliku = 0, hodyHrace = 0, hodyPocitace = 0;
        long long pauzyVPumpe = 0, rozdaniVPumpe = 0, retezy = 0;
    };

    // Deals and plays until `hry` games have been dealt.
    Souhrn hraj(long long hry)
    {
        novePodminky();
        hra_.rozdat();   // start-up's first deal, and the controls it shows
        hra_.label13 = hra_.dat;
        ukazOvladani();
        zacatekHry();
        kontroluj("start-up");
        while (souhrn_.hry < hry) {
            krok();
            if (++krokuVeHre_ > 200000)
                porucha("the game made no progress");
        }
        return souhrn_;
    }

private:
    // --- the window, as the engine sees it ---

    void pumpa() override
    {
        zarad();
        kontroluj("the computer lets events run");
        ms += nahodne(0, 2);   // the pump takes time: with hodit 0 the next attempt may pass
        if (hloubka_ >= 3 || nahodne(1, 100) > 35)
            return;
        ++hloubka_;
        const int kolik = nahodne(1, 2);
        for (int i = 0; i < kolik; ++i) {
            // Qt delivers the clock's tick here unless this pump runs inside it.
            if (!vTiku_ && hra_.faze() == Faze::Bezi && nahodne(1, 4) == 1) {
                tik();
                kontroluj("a tick inside the pump");
            } else {
                akce(true);
            }
        }
        --hloubka_;
    }

    void ukazHromadu() override
    {
        zarad();
        const Stul& s = hra_.stul;
        if (!jeKod(s.hromada))
            porucha("the heap shows \"" + s.hromada + "\"");
        bool naVrchu = false;
        for (int n = 1; n <= 5; ++n)
            naVrchu = naVrchu || s.pocitac(n).vrch() == s.hromada || s.hrac(n).vrch() == s.hromada;
        cekajici_ = Ukazana{s.hromada, s.pozice, s.balik[s.pozice] == s.hromada, naVrchu};
        ukazana_ = s.hromada;
    }

    void ukazPrazdneMisto() override
    {
        zarad();
        ukazana_.clear();
        hozene_.clear();
        oznameno_ = false;
        balikOvereny_ = false;
    }

    void nakresli(Strana strana, int n) override
    {
        zarad(strana == Strana::Pocitac ? Po::KresleniPocitace : Po::Jinem);
        if (n < 1 || n > 5)
            porucha("pile " + std::to_string(n) + " drawn");
    }

    void ukazOvladani() override
    {
        zarad(Po::Zmene);
        ukazane_ = ovladani(hra_.faze());
        ukazanyOdpocet_ = hra_.label13;
    }

    void oznam(Vitez v) override
    {
        zarad();
        const bool hrac = v == Vitez::Hrac;
        if (oznameno_)
            porucha("a second win announced in one game");
        if (hrac ? !hracVyhral(hra_.stul) : !pocitacVyhral(hra_.stul))
            porucha("a win announced while the winner still holds cards");
        oznameno_ = true;
        ++(hrac ? souhrn_.vyhryHrace : souhrn_.vyhryPocitace);
    }

    // --- the player ---

    void krok()
    {
        constexpr long long NIKDY = std::numeric_limits<long long>::max();
        long long kdyTik = NIKDY;
        if (hra_.faze() == Faze::Bezi) {
            // The window's one-shot timer wakes at the earliest due moment,
            // at least a millisecond on and sometimes a little late.
            const double due = std::ceil(cas::naMs(hra_.dalsiTik()) - 1e-6);
            kdyTik = std::max(ms + 1, static_cast<long long>(due)) + (nahodne(1, 10) == 1 ? nahodne(1, 3) : 0);
        }
        const long long kdyHrac = ms + (nahodne(1, 8) == 1 ? 0 : nahodne(0, prodleva_));
        const long long pocitacPred = souhrn_.hodyPocitace;
        if (kdyTik <= kdyHrac) {
            ms = kdyTik;
            tik();
            kontroluj("a tick");
        } else {
            ms = kdyHrac;
            akce(false);
        }
        if (souhrn_.hodyPocitace - pocitacPred >= 2)
            ++souhrn_.retezy;
    }

    void tik()
    {
        vTiku_ = true;
        hra_.Timer1Timer();
        vTiku_ = false;
    }

    // One random thing the player does, as the window would pass it on: a
    // disabled button or menu item cannot be pressed.
    void akce(bool vPumpe)
    {
        const Faze f = hra_.faze();
        const int los = nahodne(1, 100);
        std::string co;
        if (f == Faze::Pripravena && los <= 70) {
            co = "start";
            hra_.Button1Click();
        } else if (f == Faze::Bezi && los <= 1) {
            co = "pause";
            souhrn_.pauzyVPumpe += vPumpe;
            hra_.Button1Click();
        } else if (f == Faze::Bezi && los <= 3) {
            // The settings dialog's OK: the new delay counts at once.
            co = "a new delay";
            hra_.hodit = HODIT[nahodne(0, static_cast<int>(std::size(HODIT)) - 1)];
        } else if (f == Faze::Zastavena && los <= 60) {
            co = "continue";
            hra_.Button1Click();
        } else if ((f == Faze::Zastavena && los <= 65) || (f == Faze::Dohrana && los <= 60)
                   || (f == Faze::Pripravena && los <= 72)) {
            co = "deal";
            souhrn_.rozdaniVPumpe += vPumpe;
            novePodminky();
            hra_.Button2Click();
            zacatekHry();
        } else {
            co = pileAkce();
        }
        ++souhrn_.udalosti;
        kontroluj(co);
    }

    // A click or a key on a pile: a fitting one as often as this game's
    // player is quick, any other (or a key no pile has) otherwise.
    std::string pileAkce()
    {
        int sloupec = nahodne(1, 5);
        if (nahodne(1, 100) <= chytrost_) {
            for (int s = 1; s <= 5; ++s) {
                const Hromadka& p = hra_.stul.hrac(cisloHromadky(s));
                if (!p.prazdna() && pasujeNa(p.vrch(), hra_.stul.hromada)) {
                    sloupec = s;
                    break;
                }
            }
        }
        std::string co;
        if (nahodne(1, 2) == 1) {
            co = "click on column " + std::to_string(sloupec);
            hra_.klikNa(sloupec);
        } else {
            if (nahodne(1, 10) == 1)
                sloupec = 0;
            co = "key of column " + std::to_string(sloupec);
            hra_.FormKeyDown(sloupec);
        }
        return co;
    }

    // What the player sets in the settings dialog before a deal.
    void novePodminky()
    {
        hra_.dat = nahodne(1, 10);
        hra_.hodit = HODIT[nahodne(0, static_cast<int>(std::size(HODIT)) - 1)];
        chytrost_ = nahodne(0, 100);
        prodleva_ = nahodne(0, 1) ? 300 : 1500;
    }

    void zacatekHry()
    {
        ++souhrn_.hry;
        krokuVeHre_ = 0;
    }

    // --- the checks ---

    struct Ukazana {
        Karta karta;
        int pozice;
        bool zBaliku;    // the next stock card when it was shown
        bool naVrchu;    // the top card of a pile when it was shown
    };

    // Where the engine called back from, or Jinem for anywhere else.
    enum class Po { Jinem, KresleniPocitace, Zmene };

    // The heap card shown last was a stock card if `pozice` has moved on
    // since, and a throw otherwise: the computer's throw is followed at once
    // by the drawing of its pile, the player's by the countdown's restart.
    void zarad(Po po = Po::Jinem)
    {
        if (!cekajici_)
            return;
        const Ukazana u = *cekajici_;
        cekajici_.reset();
        if (hra_.stul.pozice != u.pozice) {
            if (!u.zBaliku)
                porucha("the stock moved on but " + u.karta + " was not its card");
            ++souhrn_.karetBaliku;
        } else {
            if (!u.naVrchu)
                porucha(u.karta + " was thrown but lay on top of no pile");
            if (po == Po::Jinem)
                porucha(u.karta + " was thrown, but neither its pile nor the countdown followed");
            hozene_.push_back(u.karta);
            ++(po == Po::KresleniPocitace ? souhrn_.hodyPocitace : souhrn_.hodyHrace);
        }
    }

    void kontroluj(const std::string& po)
    {
        zarad();
        posledni_ = po;
        const Stul& s = hra_.stul;

        if (!balikOvereny_) {
            Pocty vBaliku{};
            for (std::size_t i = 1; i <= 104; ++i)
                if (jeKod(s.balik[i]))
                    ++vBaliku[static_cast<std::size_t>(poradi(s.balik[i]))];
            for (std::size_t i = 0; i < KODY.size(); ++i)
                if (vBaliku[i] != 2)
                    porucha("the deck holds " + std::string(KODY[i]) + " " + std::to_string(vBaliku[i]) + " times");
            balikOvereny_ = true;
        }

        // Every dealt card is on a pile or was thrown onto the heap.
        Pocty rozdane{};
        for (std::size_t i = 1; i <= 30; ++i)
            ++rozdane[static_cast<std::size_t>(poradi(s.balik[i]))];
        Pocty videne{};
        int naHromadkach = 0;
        for (int strana = 0; strana < 2; ++strana) {
            for (int n = 1; n <= 5; ++n) {
                const Hromadka& p = strana == 0 ? s.pocitac(n) : s.hrac(n);
                if (p.sloty != n)
                    porucha("pile " + std::to_string(n) + " has " + std::to_string(p.sloty) + " slots");
                bool mezera = false;
                for (int k = 1; k <= 5; ++k) {
                    const Karta& karta = p.karty[static_cast<std::size_t>(k - 1)];
                    if (karta.empty()) {
                        mezera = true;
                        continue;
                    }
                    if (k > p.sloty)
                        porucha("a pile grew beyond its slots");
                    if (mezera)
                        porucha("a pile has a gap");
                    const int i = poradi(karta);
                    if (i < 0)
                        porucha("a pile holds \"" + karta + "\"");
                    ++videne[static_cast<std::size_t>(i)];
                    ++naHromadkach;
                }
            }
        }
        for (const Karta& k : hozene_)
            ++videne[static_cast<std::size_t>(poradi(k))];
        if (naHromadkach + static_cast<int>(hozene_.size()) != 30 || videne != rozdane)
            porucha(std::to_string(naHromadkach) + " cards on the piles and " + std::to_string(hozene_.size())
                    + " thrown do not make the 30 dealt");

        if (s.pozice < 31 || s.pozice > 74)
            porucha("pozice " + std::to_string(s.pozice));
        if (s.hromada != ukazana_)
            porucha("the heap holds " + s.hromada + " but shows " + ukazana_);
        // The controls show the phase the game is in, and the countdown it holds.
        const Faze f = hra_.faze();
        if (ukazane_ != ovladani(f))
            porucha("the controls show \"" + ukazane_.button1 + "\" of another phase");
        if (ukazanyOdpocet_ != hra_.label13)
            porucha("the countdown shows " + std::to_string(ukazanyOdpocet_) + " but holds "
                    + std::to_string(hra_.label13));

        // The phase and the clock agree.
        if ((f == Faze::Pripravena) != s.hromada.empty())
            porucha("the heap is empty exactly in the ready phase, and it is not so");
        if (f == Faze::Bezi) {
            if (hra_.dalsiTik() == std::numeric_limits<double>::infinity())
                porucha("the game runs but the clock never wakes");
            if (hra_.cashodu > ted() || hra_.casodpoctu > ted())
                porucha("a clock moment lies in the future");
            if (ted() - hra_.casodpoctu > 2 * SEKUNDA)
                porucha("the countdown has not stepped for two seconds");
        }
        if (f == Faze::Zastavena && (hra_.posunhodu > 0 || hra_.posunodpoctu > 0))
            porucha("a pause keeps an offset into the future");
        if ((f == Faze::Bezi || f == Faze::Zastavena) && (hra_.label13 < 1 || hra_.label13 > hra_.dat))
            porucha("the countdown shows " + std::to_string(hra_.label13));
        if (f == Faze::Dohrana && hra_.label13 != hra_.dat)
            porucha("after a win the countdown shows " + std::to_string(hra_.label13));
        if (f == Faze::Dohrana && !hracVyhral(s) && !pocitacVyhral(s))
            porucha("the game is over but both sides hold cards");
        if (f == Faze::Dohrana && !oznameno_)
            porucha("the game is over without a message");
    }

    [[noreturn]] void porucha(const std::string& co)
    {
        std::ostringstream z;
        const Stul& s = hra_.stul;
        z << co << "\n  game " << souhrn_.hry << ", event " << souhrn_.udalosti << " (" << posledni_
          << "), " << ms << " ms, dat " << hra_.dat << ", hodit " << hra_.hodit << ", pump depth " << hloubka_
          << "\n  heap " << s.hromada << ", pozice " << int(s.pozice) << ", phase " << static_cast<int>(hra_.faze())
          << ", hazi " << hra_.hazi << ", label13 " << hra_.label13 << "\n  piles:";
        for (int strana = 0; strana < 2; ++strana)
            for (int n = 1; n <= 5; ++n) {
                const Hromadka& p = strana == 0 ? s.pocitac(n) : s.hrac(n);
                z << (n == 1 ? (strana == 0 ? " computer" : " | player") : "") << " [";
                for (const Karta& k : p.karty)
                    z << (k.empty() ? "." : k);
                z << "]";
            }
        z << "\n  thrown " << hozene_.size();
        throw Porucha{z.str()};
    }

    int nahodne(int od, int po) { return std::uniform_int_distribution<int>(od, po)(*g_); }

    std::shared_ptr<std::mt19937> g_;
    Hra hra_;
    Ovladani ukazane_ = ovladani(Faze::Pripravena);   // what the window last showed
    int ukazanyOdpocet_ = 0;
    int hloubka_ = 0;
    bool vTiku_ = false;
    std::optional<Ukazana> cekajici_;
    std::vector<Karta> hozene_;
    Karta ukazana_;
    bool oznameno_ = false;
    bool balikOvereny_ = false;
    int chytrost_ = 0;
    int prodleva_ = 300;
    long long krokuVeHre_ = 0;
    std::string posledni_;
    Souhrn souhrn_;
};

TEST(Soak, ThousandsOfRandomGamesLoseNoCardAndKeepThePhases)
{
    const auto seminko = static_cast<unsigned>(promenna("FRNDAL_SOAK_SEMINKO", 20240611));
    const long long hry = promenna("FRNDAL_SOAK_HRY", 3000);
    Hrac hrac(seminko);
    Hrac::Souhrn s;
    try {
        s = hrac.hraj(hry);
    } catch (const Porucha& p) {
        FAIL() << "seed " << seminko << ": " << p.text;
    }
    RecordProperty("games", std::to_string(s.hry));
    RecordProperty("events", std::to_string(s.udalosti));
    std::printf("%lld games, %lld events: %lld won by the player, %lld by the computer; %lld stock cards, "
                "%lld throws, %lld chains; %lld pauses and %lld deals inside the computer's pump\n",
                s.hry, s.udalosti, s.vyhryHrace, s.vyhryPocitace, s.karetBaliku,
                s.hodyHrace + s.hodyPocitace, s.retezy, s.pauzyVPumpe, s.rozdaniVPumpe);
    // The run must really have gone everywhere it is meant to.
    EXPECT_GT(s.vyhryHrace, 0);
    EXPECT_GT(s.vyhryPocitace, 0);
    EXPECT_GT(s.karetBaliku, 0);
    EXPECT_GT(s.pauzyVPumpe, 0);
    EXPECT_GT(s.rozdaniVPumpe, 0);
    EXPECT_GT(s.retezy, 0);
}

}  // namespace
