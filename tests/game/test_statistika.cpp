// The player's record kept by the race, on a clock moved by hand: reaction
// times and missed chances to the millisecond, wins, losses, unfinished games
// and runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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

// A record whose games finished are its wins and losses.
Souhrn souhrn(std::int64_t vyhral, std::int64_t prohral, std::int64_t nedohrano, std::int64_t serie,
              std::int64_t nejdelsi, int nejlepsi = -1, std::deque<Partie> posledni = {})
{
    Souhrn s;
    s.odehrano = vyhral + prohral;
    s.vyhral = vyhral;
    s.prohral = prohral;
    s.nedohrano = nedohrano;
    s.serie = serie;
    s.nejdelsiSerie = nejdelsi;
    s.nejlepsi = nejlepsi;
    s.posledni = std::move(posledni);
    return s;
}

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
    const std::vector<Pripad> pripady{
        {"---", souhrn(0, 0, 0, 0, 0)},
        {"n-n", souhrn(0, 0, 2, 0, 0)},
        {"hhp", souhrn(2, 1, 0, 0, 2)},
        {"hnh", souhrn(2, 0, 1, 2, 2)},   // an unfinished game is no loss and keeps the run
        {"phhhphh", souhrn(5, 2, 0, 2, 3)},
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

// A change applied to the record as the settings file holds it when a copy
// of the game stores it: the games and clears of another copy are already in
// that record, and the change adds to it.
TEST(ZmenaZaznamu, AGameAddsToTheRecordAsItStandsAndAClearLeavesNothing)
{
    const Partie vyhra{400, 250, 15, 2, 60000, 'h'};
    const Partie prohra{500, 300, 9, 4, 70000, 'p'};
    const Partie nedohrana{-1, -1, 0, 0, 800, 'n'};
    const Partie rychla{150, 90, 15, 0, 30000, 'h'};
    const Souhrn jinde = souhrn(3, 2, 1, 2, 5, 200, {prohra, vyhra});   // another copy's games
    struct Pripad {
        const char* jmeno;
        Souhrn pred;
        std::vector<ZmenaZaznamu> zmeny;
        Souhrn po;
    };
    const std::vector<Pripad> pripady{
        {"a win onto a run", jinde, {vyhra}, souhrn(4, 2, 1, 3, 5, 200, {prohra, vyhra, vyhra})},
        {"a win beyond the longest run", souhrn(0, 0, 0, 2, 2, -1, {}), {vyhra}, souhrn(1, 0, 0, 3, 3, 250, {vyhra})},
        {"a loss ends the run", jinde, {prohra}, souhrn(3, 3, 1, 0, 5, 200, {prohra, vyhra, prohra})},
        {"an unfinished game keeps the run", jinde, {nedohrana}, souhrn(3, 2, 2, 2, 5, 200, {prohra, vyhra, nedohrana})},
        {"a faster best", jinde, {rychla}, souhrn(4, 2, 1, 3, 5, 90, {prohra, vyhra, rychla})},
        {"the first best", Souhrn{}, {nedohrana, prohra}, souhrn(0, 1, 1, 0, 0, 300, {nedohrana, prohra})},
        {"a clear", jinde, {Vynulovani{}}, Souhrn{}},
        {"a game after a clear", jinde, {vyhra, Vynulovani{}, prohra}, souhrn(0, 1, 0, 0, 0, 300, {prohra})},
        {"the fifty-first game", souhrn(50, 0, 0, 0, 50, 250, std::deque<Partie>(50, vyhra)), {prohra},
         [&] {
             std::deque<Partie> d(49, vyhra);
             d.push_back(prohra);
             return souhrn(50, 1, 0, 0, 50, 250, d);
         }()},
    };
    for (const Pripad& p : pripady) {
        Souhrn s = p.pred;
        for (const ZmenaZaznamu& z : p.zmeny)
            s.proved(z);
        EXPECT_EQ(s, p.po) << p.jmeno;
    }
}

// The record's changes wait in order until they are stored; the record
// stored, which another copy may have changed, is the record from then on.
TEST_F(Zaznam, ChangesWaitInOrderUntilStored)
{
    hra.statistika.souhrn.vyhral = 7;
    hra.statistika.souhrn.odehrano = 7;
    rozdej({{{"Kd"}, {}, {}, {}, {}}}, {{{"Kc"}, {}, {}, {}, {}}});
    start("7a");
    okno.ms += 300;
    hra.Button1Click();
    hra.Button2Click();
    hra.statistika.vynuluj();
    ASSERT_EQ(hra.statistika.neulozene().size(), 2u);
    EXPECT_EQ(std::get<Partie>(hra.statistika.neulozene()[0]), (Partie{-1, -1, 0, 0, 300, 'n'}));
    EXPECT_EQ(hra.statistika.neulozene()[1], ZmenaZaznamu(Vynulovani{}));
    EXPECT_EQ(hra.statistika.souhrn, Souhrn{});

    Souhrn ulozeny;
    ulozeny.nedohrano = 4;
    hra.statistika.ulozeno(ulozeny);
    EXPECT_FALSE(hra.statistika.neulozeno());
    EXPECT_EQ(hra.statistika.souhrn, ulozeny);
}

// A throw is a reaction from the moment its key was pressed, where the
// window tells it: a key pressed before the card fitted (it waited while the
// previous throw was handled) is none. Where the window cannot tell, a throw
// handled under 100 ms after the card fitted is none. Either way it is a throw.
TEST_F(Zaznam, AReactionCountsFromTheKeysOwnMoment)
{
    struct Pripad {
        const char* jmeno;
        long long hod;                  // handled, ms after the card fitted
        std::optional<long long> stisk; // pressed, ms after the card fitted
        std::vector<int> reakce;
        long long pauza = -1;           // a pause from here to 5000 ms, when not -1
    };
    const Pripad pripady[] = {
        {"pressed after the card fitted", 350, 300, {300}},
        {"pressed faster than 100 ms, and stamped", 80, 60, {60}},
        {"pressed before the card fitted", 40, -20, {}},
        {"pressed at the very millisecond", 30, 0, {}},
        {"pressed, by its stamp, after its handling", 200, 260, {200}},
        {"no stamp, a sound reaction", 450, std::nullopt, {450}},
        {"no stamp, just 100 ms", 100, std::nullopt, {100}},
        {"no stamp, under 100 ms", 99, std::nullopt, {}},
        // A stamp inside the pause counts from the continue: 100 ms before it.
        {"stamped in a pause", 5200, 4900, {100}, 100},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        rozdej({{{"8c", "9c"}, {}, {}, {}, {}}}, {{{"Kc"}, {"Kc"}, {"Kc"}, {"Kc"}, {"Kc"}}});
        hra.hodit = 1000000;
        hra.dat = 10;
        okno.ms = 50000;
        start("7a");                   // 8c fits from 50000
        if (p.pauza >= 0) {
            okno.ms = 50000 + p.pauza;
            hra.Button1Click();
            okno.ms = 55000;
            hra.Button1Click();
        }
        okno.ms = 50000 + p.hod;
        hra.FormKeyDown(1, p.stisk ? Stisk(zMs(static_cast<double>(50000 + *p.stisk))) : std::nullopt);
        ASSERT_EQ(hra.stul.hromada, "8c");
        EXPECT_EQ(hra.statistika.reakce(), p.reakce);
        hra.Button1Click();
        hra.Button2Click();
        EXPECT_EQ(posledni().hody, 1);
    }
}

// A reaction longer than int holds in milliseconds, after some 25 days of
// unpaused play, is the longest the record holds, not a wrapped figure.
TEST_F(Zaznam, AReactionOfMonthsIsTheLongestTheRecordHolds)
{
    rozdej({{{"8c", "9c"}, {}, {}, {}, {}}}, {{{"Kc"}, {"Kc"}, {"Kc"}, {"Kc"}, {"Kc"}}});
    hra.hodit = 2147483647;
    hra.dat = 10;
    start("7a");                                // 8c fits from 0
    okno.ms = 40LL * 24 * 3600 * 1000;          // forty days later, the countdown never looked at
    hra.klikNa(1);
    EXPECT_EQ(hra.statistika.reakce(), std::vector<int>{2147483647});
    hra.Button1Click();
    hra.Button2Click();
    EXPECT_EQ(posledni().median, 2147483647);
    EXPECT_EQ(posledni().ms, 40LL * 24 * 3600 * 1000);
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
