// The race played deterministically: a clock moved by hand, a timer that
// ticks every millisecond, and a pump that plays what a test puts into it.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "zavod.h"

using namespace game;

namespace {

using zavod::hromadky;

class Zavod : public zavod::NaStole {
protected:
    // Runs the clock until the stock moves on, giving the moment it did.
    long long dalsiKartaBalicku(long long nejpozdeji)
    {
        const int pozice = hra.stul.pozice;
        while (hra.stul.pozice == pozice && okno.ms < nejpozdeji)
            tikej(okno.ms + 1);
        return okno.ms;
    }
};

}  // namespace

TEST_F(Zavod, StartTurnsSlot31AndTheCountdownRunsDownToTheNextStockCard)
{
    hra.hodit = 1000000;
    hra.dat = 5;
    hra.Button1Click();
    EXPECT_EQ(hra.stul.hromada, hra.stul.balik[31]);
    EXPECT_EQ(hra.stul.pozice, 32);
    EXPECT_EQ(hra.faze(), Faze::Bezi);

    std::vector<int> odpocet{hra.label13};
    while (okno.ms < 10500) {
        tikej(okno.ms + 1);
        if (hra.label13 != odpocet.back())
            odpocet.push_back(hra.label13);
    }
    EXPECT_EQ(odpocet, (std::vector<int>{5, 4, 3, 2, 1, 5, 4, 3, 2, 1, 5}));
    EXPECT_EQ(hra.stul.pozice, 34);
    EXPECT_EQ(hra.stul.hromada, hra.stul.balik[33]);
}

TEST_F(Zavod, StockCardsComeEveryDatSecondsAndCycleThroughSlots31To74)
{
    hra.hodit = 1000000;
    hra.dat = 2;
    hra.Button1Click();
    long long predchozi = 0;
    for (int karta = 2; karta <= 45; ++karta) {
        const long long kdy = dalsiKartaBalicku(predchozi + 5000);
        EXPECT_GE(kdy - predchozi, 2000) << karta;
        EXPECT_LE(kdy - predchozi, 2004) << karta;
        predchozi = kdy;
        const int slot = 31 + (karta - 1) % 44;
        ASSERT_EQ(hra.stul.hromada, hra.stul.balik[slot]) << karta;
    }
    EXPECT_EQ(hra.stul.pozice, 32);   // the 45th card was slot 31 again
}

TEST_F(Zavod, APauseFreezesBothClocksWhereTheyStand)
{
    // The computer has a card for the heap, but the player keeps the heap busy
    // for nobody: its first look after the pause is what is measured.
    hromadky(hra.stul, Strana::Pocitac, {{{"8b"}, {}, {}, {}, {}}});
    hra.hodit = 1000;
    hra.dat = 5;
    start("7a");
    tikej(1000);                // the countdown steps at 1000
    ASSERT_EQ(hra.label13, 4);
    okno.ms = 300;              // (the computer's delay is counted from 0)
    hra.Button1Click();          // pause 300 ms after cashodu, 700 after the step
    EXPECT_EQ(hra.faze(), Faze::Zastavena);

    okno.ms = 60000;
    tikej(70000);               // nothing moves while paused
    EXPECT_TRUE(okno.pumpy.empty());
    EXPECT_EQ(hra.label13, 4);

    hra.Button1Click();          // continue: no stock card
    EXPECT_EQ(hra.faze(), Faze::Bezi);
    EXPECT_EQ(hra.stul.pozice, 32);
    tikej(71000);
    ASSERT_FALSE(okno.pumpy.empty());
    EXPECT_GE(okno.pumpy.front(), 70700);
    EXPECT_LE(okno.pumpy.front(), 70702);
}

// A pause by the space bar, or by the window hidden, which is the same pause.
TEST_F(Zavod, APauseShiftsTheCountdownStep)
{
    hra.hodit = 1000000;
    hra.dat = 5;
    const std::pair<const char*, std::function<void()>> pauzy[] = {
        {"space", [this] { hra.Button1Click(); }},
        {"the window hidden", [this] { hra.skryto(); }},
    };
    for (const auto& [jak, pauza] : pauzy) {
        hra.Button2Click();
        const long long od = okno.ms;
        hra.Button1Click();
        tikej(od + 1000);
        ASSERT_EQ(hra.label13, 4) << jak;
        tikej(od + 1400);
        pauza();
        okno.ms = od + 20000;
        hra.Button1Click();
        while (hra.label13 == 4)
            tikej(okno.ms + 1);
        EXPECT_GE(okno.ms, od + 20600) << jak;
        EXPECT_LE(okno.ms, od + 20602) << jak;
        hra.Button1Click();   // paused again, so that the next deal may be made
    }
}

TEST_F(Zavod, TheComputerThrowsTheLeftmostFittingCardAfterItsDelay)
{
    hromadky(hra.stul, Strana::Pocitac, {{{"Kc"}, {"6d"}, {"Kc"}, {"8b"}, {"Kc"}}});
    hra.stul.pocitac4.slot(2) = "2c";
    hra.hodit = 1000;
    start("7a");
    tikej(1000);
    EXPECT_EQ(hra.stul.hromada, "7a");   // strictly later than the delay
    tikej(1001);
    EXPECT_EQ(hra.stul.hromada, "6d");
    EXPECT_EQ(hra.stul.pocitac4.vrch(), "2c");
    EXPECT_FALSE(hra.hazi);
    EXPECT_EQ(hra.label13, hra.dat);   // the throw restarted the countdown
}

TEST_F(Zavod, NothingFitsNothingChangesAndTheComputerLooksAgainAfterItsDelay)
{
    hromadky(hra.stul, Strana::Pocitac, {{{"Kc"}, {"Kc"}, {"Kc"}, {"Kc"}, {"Kc"}}});
    hra.hodit = 700;
    hra.dat = 10;
    start("7a");
    tikej(2200);
    ASSERT_EQ(okno.pumpy.size(), 3u);
    long long predchozi = 0;
    for (long long kdy : okno.pumpy) {   // strictly later than the delay, give or take rounding
        EXPECT_GE(kdy - predchozi, 700);
        EXPECT_LE(kdy - predchozi, 701);
        predchozi = kdy;
    }
    EXPECT_EQ(hra.stul.hromada, "7a");
    EXPECT_FALSE(hra.hazi);
}

TEST_F(Zavod, APlayersThrowDuringTheComputersPumpMakesItDropItsCard)
{
    hromadky(hra.stul, Strana::Pocitac, {{{"8b"}, {}, {}, {}, {}}});
    hromadky(hra.stul, Strana::Hrac, {{{}, {}, {"8c"}, {}, {}}});
    hra.stul.hrac3.slot(2) = "7d";
    hra.stul.hrac3.slot(3) = "Kd";
    hra.hodit = 1000;
    start("7a");
    // The player throws 8c and then 7d while the computer holds its 8b ready:
    // 8b would fit the new heap, but the heap is not the one it looked at.
    okno.doPumpy = [&] {
        hra.klikNa(3);
        hra.klikNa(3);
    };
    tikej(1001);
    EXPECT_EQ(hra.stul.hromada, "7d");
    EXPECT_EQ(hra.stul.pocitac5.vrch(), "8b");
    EXPECT_EQ(hra.stul.hrac1.vrch(), "Kd");   // restacked from beneath hrac3's top
    EXPECT_EQ(okno.pumpy.size(), 1u);         // no nested attempt from the clicks
    tikej(2002);
    ASSERT_EQ(okno.pumpy.size(), 2u);
    EXPECT_GE(okno.pumpy[1], 2001);   // hodit after the player's throw
    EXPECT_EQ(hra.stul.hromada, "8b");
}

TEST_F(Zavod, WithNoDelayTheComputerThrowsAChainWithThePumpBetweenThrows)
{
    hra.stul.pocitac5.karty = {"3a", "4a", "5a", "6a", "7a"};
    hromadky(hra.stul, Strana::Hrac, {{{"Kd"}, {"Kd"}, {"Kd"}, {"Kd"}, {"Kd"}}});
    for (int n = 1; n <= 4; ++n)
        hra.stul.pocitac(n).karty = {"Kc"};
    hra.stul.pocitac4.slot(2) = "Qc";
    hra.hodit = 0;
    std::vector<std::string> hromady;
    okno.kazdaPumpa = [&] {
        hromady.push_back(hra.stul.hromada);
        ++okno.ms;
    };
    start("2b");
    tikej(1);
    EXPECT_EQ(hromady, (std::vector<std::string>{"2b", "3a", "4a", "5a", "6a", "7a"}));
    EXPECT_EQ(hra.stul.hromada, "7a");
    EXPECT_TRUE(hra.stul.pocitac5.vrch() == "Qc");   // refilled from beneath pocitac4's top
}

TEST_F(Zavod, ThePlayerThrowsByClickAndByKey)
{
    hromadky(hra.stul, Strana::Pocitac, {{{"Kc"}, {"Kc"}, {"Kc"}, {"Kc"}, {"Kc"}}});
    hra.stul.hrac3.karty = {"8c", "9c", "0c"};
    hra.stul.hrac2.karty = {"7d", "5d"};
    hra.hodit = 1000;
    hra.dat = 5;
    start("7a");
    tikej(2500);
    ASSERT_NE(hra.label13, hra.dat);

    hra.klikNa(3);
    EXPECT_EQ(hra.stul.hromada, "8c");
    EXPECT_EQ(hra.stul.hrac3.karty, (std::array<Karta, 5>{"9c", "0c", "", "", ""}));
    EXPECT_EQ(hra.label13, hra.dat);
    EXPECT_DOUBLE_EQ(hra.cashodu, cas::zMs(2500));

    hra.FormKeyDown(4);   // L: 7d onto 8c
    EXPECT_EQ(hra.stul.hromada, "7d");
    hra.FormKeyDown(3);   // K: 9c does not fit 7d
    EXPECT_EQ(hra.stul.hromada, "7d");
    EXPECT_EQ(hra.stul.hrac3.vrch(), "9c");

    const int pumpy = static_cast<int>(okno.pumpy.size());
    tikej(3499);
    EXPECT_EQ(static_cast<int>(okno.pumpy.size()), pumpy);   // hodit counted from the player's throw
    tikej(3501);
    EXPECT_EQ(static_cast<int>(okno.pumpy.size()), pumpy + 1);
}

TEST_F(Zavod, KeysOnEmptyPilesAndOtherKeysStillRestackAndLetTheComputerTry)
{
    hromadky(hra.stul, Strana::Pocitac, {{{"8b"}, {}, {}, {}, {}}});
    hra.stul.pocitac5.slot(2) = "Kc";
    hromadky(hra.stul, Strana::Hrac, {{{}, {"Kd"}, {"Kd"}, {"Kd"}, {}}});
    hra.stul.hrac4.slot(2) = "Qd";
    hra.hodit = 0;
    start("7a");
    okno.ms = 5;
    hra.FormKeyDown(1);   // H on the empty leftmost pile
    EXPECT_EQ(hra.stul.hrac1.vrch(), "Qd");   // refilled from beneath hrac4's top
    EXPECT_EQ(hra.stul.hromada, "8b");        // and the computer had its attempt
    hra.FormKeyDown(0);   // any other key: only the win check, which finds cards
    EXPECT_TRUE(okno.oznameni.empty());
}

TEST_F(Zavod, ClicksAndKeysDoNothingUnlessTheGameRuns)
{
    for (Faze faze : {Faze::Pripravena, Faze::Zastavena, Faze::Dohrana}) {
        for (bool klavesa : {false, true}) {
            hra.Button2Click();
            hromadky(hra.stul, Strana::Hrac, {{{}, {}, {"8c"}, {}, {}}});
            hra.stul.hrac3.slot(2) = "2c";
            hra.hodit = 1000000;
            hra.stul.balik[31] = "7a";
            if (faze != Faze::Pripravena)
                hra.Button1Click();
            if (faze == Faze::Zastavena)
                hra.Button1Click();
            if (faze == Faze::Dohrana) {
                hra.stul.hrac3.karty = {"8c"};
                hra.klikNa(3);
                hra.stul.hrac3.karty = {"6c", "2c"};
            }
            ASSERT_EQ(hra.faze(), faze);
            const Stul pred = hra.stul;
            const int kresleni = okno.kresleni;
            const std::size_t oznameni = okno.oznameni.size();
            if (klavesa)
                hra.FormKeyDown(3);
            else
                hra.klikNa(3);
            EXPECT_EQ(hra.stul.hromada, pred.hromada);
            EXPECT_EQ(hra.stul.hrac3.karty, pred.hrac3.karty);
            EXPECT_EQ(okno.kresleni, kresleni);
            EXPECT_EQ(okno.oznameni.size(), oznameni);
        }
    }
}

TEST_F(Zavod, ThePlayersLastCardWinsOnce)
{
    for (bool klavesa : {false, true}) {
        hra.Button2Click();
        hromadky(hra.stul, Strana::Pocitac, {{{"Kc"}, {"Kc"}, {"Kc"}, {"Kc"}, {"Kc"}}});
        hromadky(hra.stul, Strana::Hrac, {{{}, {}, {}, {}, {"8c"}}});
        hra.hodit = 1000;
        hra.dat = 4;
        start("7a");
        tikej(okno.ms + 1500);
        okno.oznameni.clear();
        if (klavesa)
            hra.FormKeyDown(5);
        else
            hra.klikNa(5);
        EXPECT_EQ(okno.oznameni, (std::vector<Vitez>{Vitez::Hrac}));
        EXPECT_EQ(hra.faze(), Faze::Dohrana);
        EXPECT_TRUE(hra.dohrano());
        EXPECT_EQ(hra.label13, 4);
        hra.FormKeyDown(0);
        hra.klikNa(5);
        tikej(okno.ms + 3000);
        EXPECT_EQ(okno.oznameni.size(), 1u);
    }
    hra.Button2Click();
    EXPECT_EQ(hra.faze(), Faze::Pripravena);
    EXPECT_FALSE(hra.dohrano());
}

TEST_F(Zavod, TheComputersLastCardWinsOnce)
{
    hromadky(hra.stul, Strana::Pocitac, {{{}, {}, {"8b"}, {}, {}}});
    hra.hodit = 500;
    hra.dat = 3;
    start("7a");
    tikej(10000);
    EXPECT_EQ(okno.oznameni, (std::vector<Vitez>{Vitez::Pocitac}));
    EXPECT_EQ(hra.faze(), Faze::Dohrana);
    EXPECT_TRUE(hra.dohrano());
    EXPECT_EQ(hra.label13, 3);
    EXPECT_EQ(hra.stul.pozice, 32);   // no stock card after the win
}

TEST_F(Zavod, APauseDuringTheComputersPumpHolds)
{
    hromadky(hra.stul, Strana::Pocitac, {{{"8b"}, {}, {}, {}, {}}});
    hra.hodit = 999;
    hra.dat = 1;
    start("7a");
    okno.doPumpy = [&] { hra.Button1Click(); };
    tikej(1000);   // the computer's look and a countdown step fall due in the same tick
    EXPECT_EQ(hra.stul.hromada, "7a");
    EXPECT_EQ(hra.stul.pocitac5.vrch(), "8b");
    EXPECT_EQ(hra.faze(), Faze::Zastavena);
    EXPECT_EQ(hra.stul.pozice, 32);   // the countdown's due step did not turn a card either
}

TEST_F(Zavod, WithAPileKeyThePlayersLastCardEndsTheGameBeforeTheComputerLooks)
{
    hromadky(hra.stul, Strana::Pocitac, {{{"9b"}, {}, {}, {}, {}}});
    hromadky(hra.stul, Strana::Hrac, {{{}, {}, {}, {}, {"8c"}}});
    hra.hodit = 0;
    start("7a");
    okno.ms = 10;   // the computer's delay has run out
    hra.FormKeyDown(5);
    EXPECT_EQ(okno.oznameni, (std::vector<Vitez>{Vitez::Hrac}));
    EXPECT_EQ(hra.stul.hromada, "8c");
    EXPECT_EQ(hra.stul.pocitac5.vrch(), "9b");
}

// Hiding the window pauses only a running game, never continues a paused one,
// and a side that does not wait says no.
TEST(Skryto, AHiddenWindowPausesOnlyARunningGame)
{
    struct Pripad {
        const char* popis;
        int stisky;    // presses of the start button before the window hides
        bool staniPriSkryti;
        Faze faze;     // after hiding, once and again
    };
    const Pripad pripady[] = {
        {"ready", 0, true, Faze::Pripravena},
        {"running", 1, true, Faze::Zastavena},
        {"paused", 2, true, Faze::Zastavena},
        {"continued", 3, true, Faze::Zastavena},
        {"running, against a side that does not wait", 1, false, Faze::Bezi},
    };
    for (const Pripad& p : pripady) {
        zavod::Okno okno;
        Hra hra(okno, zavod::nahoda(7));
        hra.rozdat();
        hra.staniPriSkryti = p.staniPriSkryti;
        for (int i = 0; i < p.stisky; ++i)
            hra.Button1Click();
        hra.skryto();
        EXPECT_EQ(hra.faze(), p.faze) << p.popis;
        hra.skryto();
        EXPECT_EQ(hra.faze(), p.faze) << p.popis << ", hidden again";
    }
}

TEST_F(Zavod, TheNextWakeUpIsTheEarliestDueClock)
{
    hra.hodit = 300;
    hra.dat = 5;
    EXPECT_EQ(hra.dalsiTik(), std::numeric_limits<double>::infinity());
    hra.Button1Click();
    EXPECT_DOUBLE_EQ(hra.dalsiTik(), cas::zMs(300));
    hra.hodit = 5000;
    EXPECT_DOUBLE_EQ(hra.dalsiTik(), cas::SEKUNDA);
    hra.Button1Click();
    EXPECT_EQ(hra.dalsiTik(), std::numeric_limits<double>::infinity());
}

// The controls the window shows in each phase: the start button's caption
// names what a press will do, and a finished game keeps "S&top", disabled.
TEST(Faze, EachPhaseShowsItsControls)
{
    const std::pair<Faze, Ovladani> pripady[] = {
        {Faze::Pripravena, {"&Start", true, true, false}},
        {Faze::Bezi, {"S&top", true, false, true}},
        {Faze::Zastavena, {"Po&kračovat", true, true, false}},
        {Faze::Dohrana, {"S&top", false, true, false}},
    };
    for (const auto& [faze, o] : pripady)
        EXPECT_EQ(ovladani(faze), o) << static_cast<int>(faze);
}
