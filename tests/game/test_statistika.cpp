// The player's record kept by the race, on a clock moved by hand: reaction
// times and missed chances to the millisecond, wins, losses, unfinished games
// and runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zavod.h"

using namespace game;
using game::cas::zMs;

namespace {

class Zaznam : public zavod::NaStole {
protected:
    Zaznam() : NaStole(3) {}

    const Partie& posledni() { return hra.statistika.souhrn.posledni.back(); }
};

}  // namespace

TEST(Median, OfNoneOneAndEvenAndOddCounts)
{
    const std::vector<std::pair<std::vector<int>, int>> pripady{
        {{}, -1}, {{5}, 5}, {{1, 4}, 2}, {{3, 1, 2}, 2}, {{10, 1, 2, 3}, 2}, {{400, 123}, 261}};
    for (const auto& [hodnoty, median] : pripady)
        EXPECT_EQ(game::median(hodnoty), median) << ::testing::PrintToString(hodnoty);
}

// One game scripted throw by throw: a restacking that uncovers a fitting card,
// a pause in the middle of the reaction to it, a stock card and a computer
// card that change the heap under a card the player could have thrown, and
// the game dealt anew before anyone won.
TEST_F(Zaznam, ReactionsAndMissedChancesToTheMillisecond)
{
    rozdej({{{"Kd", "8c", "9c"}, {"Kd"}, {"Kd"}, {"Kd"}, {}}},
           {{{"Jd"}, {"Jd"}, {"Jd"}, {"Jd"}, {"Jd"}}});
    hra.hodit = 250;
    hra.dat = 10;
    start("7a");                  // at 0: nothing of the player's fits 7a
    tikej(300);
    hra.FormKeyDown(1);           // H: Kd refused; the restacking gives the empty pile 8c
    ASSERT_EQ(hra.stul.hrac1.vrch(), "8c");
    tikej(500);
    hra.Button1Click();           // pause 200 ms into the reaction
    okno.ms = 20500;
    hra.Button1Click();           // continue 20 s later
    tikej(20700);
    hra.FormKeyDown(5);           // "ů": 8c onto 7a, 400 ms of play after it became possible
    ASSERT_EQ(hra.stul.hromada, "8c");
    ASSERT_EQ(hra.stul.hrac1.vrch(), "9c");   // restacked again: 9c fits 8c from now on
    tikej(21000);
    kartaBalicku("4b");           // under 9c: missed chance 1; nothing fits 4b
    tikej(21500);
    kartaBalicku("0d");           // 9c fits again from 21500
    tikej(21751);                 // the computer's Jd onto 0d: missed chance 2
    ASSERT_EQ(hra.stul.hromada, "Jd");
    tikej(22000);
    kartaBalicku("8a");           // 9c fits from 22000
    tikej(22123);
    hra.klikNa(5);                // 123 ms
    ASSERT_EQ(hra.stul.hromada, "9c");
    EXPECT_EQ(hra.statistika.reakce(), (std::vector<int>{400, 123}));
    EXPECT_EQ(hra.statistika.propasene(), 2);
    tikej(22200);
    hra.Button1Click();           // pause, then a new deal: an unfinished game
    okno.ms = 30000;
    EXPECT_FALSE(hra.statistika.neulozeno());
    hra.Button2Click();

    EXPECT_TRUE(hra.statistika.neulozeno());
    const Souhrn& s = hra.statistika.souhrn;
    EXPECT_EQ(s.nedohrano, 1);
    EXPECT_EQ(s.odehrano, 0);
    EXPECT_EQ(s.nejlepsi, 123);
    EXPECT_EQ(posledni(), (Partie{261, 123, 2, 2, 2200, 'n'}));
}

TEST_F(Zaznam, WinsLossesUnfinishedGamesAndRuns)
{
    struct Pripad {
        std::string hry;   // h the player wins, p the computer wins, n dealt anew after the start, - never started
        Souhrn cekany;
    };
    auto souhrn = [](int odehrano, int vyhral, int prohral, int nedohrano, int serie, int nejdelsi) {
        Souhrn s;
        s.odehrano = odehrano;
        s.vyhral = vyhral;
        s.prohral = prohral;
        s.nedohrano = nedohrano;
        s.serie = serie;
        s.nejdelsiSerie = nejdelsi;
        return s;
    };
    const std::vector<Pripad> pripady{
        {"---", souhrn(0, 0, 0, 0, 0, 0)},
        {"n-n", souhrn(0, 0, 0, 2, 0, 0)},
        {"hhp", souhrn(3, 2, 1, 0, 0, 2)},
        {"hnh", souhrn(2, 2, 0, 1, 2, 2)},   // an unfinished game is no loss and keeps the run
        {"phhhphh", souhrn(7, 5, 2, 0, 2, 3)},
    };
    for (const Pripad& p : pripady) {
        hra.statistika = Statistika{};
        for (char c : p.hry) {
            if (c == 'h') {
                rozdej({{{}, {}, {"8c"}, {}, {}}}, {{{"Kc"}, {"Kc"}, {"Kc"}, {"Kc"}, {"Kc"}}});
                hra.hodit = 1000;
                start("7a");
                okno.ms += 700;
                hra.klikNa(3);
                ASSERT_TRUE(hra.dohrano());
            } else if (c == 'p') {
                rozdej({{{"Kd"}, {"Kd"}, {"Kd"}, {"Kd"}, {"Kd"}}}, {{{}, {}, {"8b"}, {}, {}}});
                hra.hodit = 100;
                start("7a");
                tikej(okno.ms + 200);
                ASSERT_TRUE(hra.dohrano());
            } else if (c == 'n') {
                rozdej({{{"Kd"}, {}, {}, {}, {}}}, {{{"Kc"}, {}, {}, {}, {}}});
                start("7a");
                hra.Button1Click();
            } else {
                rozdej({{{"Kd"}, {}, {}, {}, {}}}, {{{"Kc"}, {}, {}, {}, {}}});
            }
        }
        hra.Button2Click();   // the deal after the last game adds nothing
        Souhrn s = hra.statistika.souhrn;
        s.posledni.clear();
        s.nejlepsi = -1;
        EXPECT_EQ(s, p.cekany) << p.hry;
        EXPECT_EQ(hra.statistika.souhrn.posledni.size(),
                  p.hry.size() - static_cast<std::size_t>(std::count(p.hry.begin(), p.hry.end(), '-')))
            << p.hry;
    }
    // A won game's figures: the one throw 700 ms after the start.
    EXPECT_EQ(posledni(), (Partie{700, 700, 1, 0, 700, 'h'}));
}

TEST_F(Zaznam, OnlyTheLastFiftyGamesAreKeptAndTheTotalsGoOn)
{
    Statistika st;
    for (int i = 1; i <= 51; ++i) {
        st.bezi(zMs(i * 100));
        st.vyhra(zMs(i * 100 + i), i % 2 ? Vitez::Hrac : Vitez::Pocitac);
    }
    EXPECT_EQ(st.souhrn.odehrano, 51);
    ASSERT_EQ(st.souhrn.posledni.size(), 50u);
    EXPECT_EQ(st.souhrn.posledni.front().ms, 2);    // the first game is gone
    EXPECT_EQ(st.souhrn.posledni.back().ms, 51);
    EXPECT_EQ(st.souhrn.podilVyher(), 26 * 100 / 51);
    st.vynuluj();
    EXPECT_EQ(st.souhrn, Souhrn{});
    EXPECT_TRUE(st.neulozeno());
}

// A clock that jumps back (set by hand, or a suspended machine's clock put
// right) yields no reaction: none shorter than zero, none longer than the game.
TEST_F(Zaznam, AClockThatJumpsGivesNoAbsurdReaction)
{
    for (int skok : {0, 1}) {
        rozdej({{{"8c", "9c"}, {"Kd"}, {}, {}, {}}}, {{{"Kc"}, {"Kc"}, {"Kc"}, {"Kc"}, {"Kc"}}});
        hra.hodit = 1000000;
        okno.ms = 50000;
        start("7a");                 // 8c fits from 50000
        if (skok == 0) {
            okno.ms = 49000;         // back before the chance began
            hra.klikNa(1);
        } else {
            okno.ms = 1000;          // far back: the heap changes at 1000 ...
            kartaBalicku("7b");
            okno.ms = 1300;
            hra.klikNa(1);           // ... 300 ms later, yet the game has run -48700 ms
        }
        ASSERT_EQ(hra.stul.hrac5.vrch(), "9c") << skok;
        EXPECT_TRUE(hra.statistika.reakce().empty()) << skok;
        hra.Button1Click();
        hra.Button2Click();
        EXPECT_EQ(posledni().hody, 1) << skok;
        EXPECT_EQ(posledni().median, -1) << skok;
        EXPECT_EQ(posledni().ms, 0) << skok;
    }
}
