#pragma once
// The race as its tests play it, without a window: a seeded generator, a
// window that shows nothing on a clock moved by hand in whole milliseconds,
// a pump that plays what a test put into it, and a table set by hand.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "game/cas.h"
#include "game/hra.h"

namespace zavod {

// Deals from `g`, which a test's own random choices may share.
inline game::Nahoda nahoda(std::shared_ptr<std::mt19937> g)
{
    return [g = std::move(g)](int horni) { return std::uniform_int_distribution<int>(1, horni)(*g); };
}

inline game::Nahoda nahoda(unsigned seminko)
{
    return nahoda(std::make_shared<std::mt19937>(seminko));
}

// The window as the race sees it. Its clock stands until a test moves `ms`;
// its pump runs what a test put there and records when it ran.
class Okno : public game::Okno {
public:
    long long ms = 0;
    std::function<void()> doPumpy;      // runs inside the next pump, once
    std::function<void()> kazdaPumpa;   // runs inside every pump
    std::vector<long long> pumpy;       // when the computer let events run
    std::vector<game::Vitez> oznameni;
    int kresleni = 0;

    double ted() override { return game::cas::zMs(static_cast<double>(ms)); }
    void pumpa() override
    {
        pumpy.push_back(ms);
        if (kazdaPumpa)
            kazdaPumpa();
        if (doPumpy) {
            auto f = std::move(doPumpy);
            doPumpy = nullptr;
            f();
        }
    }
    void ukazHromadu() override {}
    void ukazPrazdneMisto() override {}
    void nakresli(game::Strana, int) override { ++kresleni; }
    void ukazOvladani() override {}
    void oznam(game::Vitez v) override { oznameni.push_back(v); }
};

// Cards in piles per column from the left of the table (hrac5 or pocitac5
// first), each pile's from its top down.
using Sloupce = std::array<std::vector<game::Karta>, 5>;

// One side's piles hold just `zleva`.
inline void hromadky(game::Stul& s, game::Strana strana, const Sloupce& zleva)
{
    for (int sloupec = 1; sloupec <= 5; ++sloupec) {
        const int n = game::cisloHromadky(sloupec);
        game::Hromadka& p = strana == game::Strana::Pocitac ? s.pocitac(n) : s.hrac(n);
        p.karty = {};
        const std::vector<game::Karta>& karty = zleva[static_cast<std::size_t>(sloupec - 1)];
        for (std::size_t i = 0; i < karty.size(); ++i)
            p.karty[i] = karty[i];
    }
}

// A race on a dealt table with that window.
class NaStole : public ::testing::Test {
protected:
    explicit NaStole(unsigned seminko = 7) : hra(okno, nahoda(seminko)) { hra.rozdat(); }

    Okno okno;
    game::Hra hra;

    // A fresh deal with hand-set piles.
    void rozdej(const Sloupce& hrac, const Sloupce& pocitac)
    {
        hra.Button2Click();
        hromadky(hra.stul, game::Strana::Hrac, hrac);
        hromadky(hra.stul, game::Strana::Pocitac, pocitac);
    }

    // The game started with `hromada` as the first stock card.
    void start(const char* hromada)
    {
        hra.stul.balik[31] = hromada;
        hra.Button1Click();
    }

    // The countdown's stock card `karta`, turned now.
    void kartaBalicku(const char* karta)
    {
        hra.stul.balik[hra.stul.pozice] = karta;
        hra.Button1Click(game::Hra::Odesilatel::Timer1);
    }

    // The clock runs on to `doMs`, the timer ticking every millisecond while
    // the game runs.
    void tikej(long long doMs)
    {
        while (okno.ms < doMs) {
            ++okno.ms;
            if (hra.faze() == game::Faze::Bezi)
                hra.Timer1Timer();
        }
    }
};

}  // namespace zavod
