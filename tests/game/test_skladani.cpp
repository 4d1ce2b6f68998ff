/*
 * Tests skladani1 and skladani2, which refill the empty piles of the computer's side and of the
 * player's side. It also tests Hromadka::odeber and the mapping between pile numbers, table
 * columns and image numbers. The helpers build piles from short strings, turning each character
 * into a rank with suit "a". They print each pile back as one character per slot, with '.' for an
 * empty slot, so a test reads as text before and after.
 */
#include <gtest/gtest.h>

#include "game/skladani.h"

using namespace game;

namespace {
// Piles 1 .. 5 as texts of their cards from the top: "ab" is top "a" over "b".
using Stav = std::array<const char*, 5>;

// The member pointer picks Stul::pocitac or Stul::hrac, so one helper can fill either side. Each
// pile is cleared first, and character k becomes the code of slot k + 1.
void nastav(Stul& s, Hromadka& (Stul::*h)(int), const Stav& stav)
{
    for (int n = 1; n <= 5; ++n) {
        Hromadka& p = (s.*h)(n);
        p.karty = {};
        const std::string karty = stav[n - 1];
        for (std::size_t k = 0; k < karty.size(); ++k)
            p.karty[k] = std::string(1, karty[k]) + "a";
    }
}

// Prints up to p.sloty characters, so pile n always prints n of them, whether its slots hold cards
// or not.
std::string popis(const Hromadka& p)
{
    std::string t;
    for (int k = 1; k <= p.sloty; ++k)
        t += p.slot(k).empty() ? '.' : p.slot(k)[0];
    return t;
}
}  // namespace

// The same donor rule for both sides.
TEST(Skladani, EmptyPilesTakeTheCardBeneathADonorsTop)
{
    // In the last row pile 5 reads 45678. Pile 3 takes its 5, leaving 4678, and then pile 4 takes
    // the 6, leaving 478. Meanwhile pile 1 took the 3 from pile 2, leaving 2.
    const std::pair<Stav, std::array<const char*, 5>> pripady[] = {
        {{"", "23", "", "", ""}, {"3", "2.", "...", "....", "....."}},            // pile 1 from pile 2
        {{"2", "3", "4", "", "5"}, {"2", "3.", "4..", "....", "5...."}},         // no donor has a second card
        {{"2", "3", "4", "", "567"}, {"2", "3.", "4..", "6...", "57..."}},       // pile 4: 3 has none, 5 gives
        {{"2", "3", "45", "", "67"}, {"2", "3.", "4..", "5...", "67..."}},       // pile 4 prefers 3
        {{"2", "34", "5", "6", ""}, {"2", "3.", "5..", "6...", "4...."}},        // pile 5: 4, 3 have none, 2 gives
        {{"", "", "", "", "23456"}, {"3", "4.", "5..", "6...", "2...."}},       // each visit sees the earlier ones
        {{"", "23", "", "", "45678"}, {"3", "2.", "5..", "6...", "478.."}},      // 1 from 2; 3 from 5; 4 from 5 again
    };
    using Strana = Hromadka& (Stul::*)(int);
    // Both sides share the same cases: the computer's side goes through skladani1 and the player's
    // through skladani2.
    for (Strana strana : {Strana(&Stul::pocitac), Strana(&Stul::hrac)}) {
        for (const auto& [pred, po] : pripady) {
            Stul s;
            nastav(s, strana, pred);
            if (strana == Strana(&Stul::pocitac))
                skladani1(s);
            else
                skladani2(s);
            for (int n = 1; n <= 5; ++n)
                EXPECT_EQ(popis((s.*strana)(n)), po[n - 1]) << "pile " << n << " of " << pred[0] << "|" << pred[1]
                                                            << "|" << pred[2] << "|" << pred[3] << "|" << pred[4];
        }
    }
}

TEST(Skladani, OnlyTheirOwnSide)
{
    Stul s;
    nastav(s, &Stul::pocitac, {"", "23", "", "", ""});
    nastav(s, &Stul::hrac, {"", "45", "", "", ""});
    // Player pile 1 is empty and player pile 2 has a second card, yet skladani1 must leave both as
    // they are.
    skladani1(s);
    EXPECT_EQ(popis(s.hrac1), ".");
    EXPECT_EQ(popis(s.hrac2), "45");
}

TEST(Skladani, TopCardLeavesAndTheRestMovesUp)
{
    Hromadka p(5);
    p.karty = {"2a", "3a", "4a", "", ""};
    // The top card leaves, each card below moves up one slot, and the last slot is cleared. A
    // one-slot pile becomes empty.
    p.odeber();
    EXPECT_EQ(p.karty, (std::array<Karta, 5>{"3a", "4a", "", "", ""}));
    Hromadka jedna(1);
    jedna.karty[0] = "Ka";
    jedna.odeber();
    EXPECT_TRUE(jedna.prazdna());
}

TEST(Stul, EachPileHasItsColumnAndImage)
{
    struct Pripad {
        Strana strana;
        int cislo, sloupec, obraz;
    };
    // The table of the piles: the rows mirror each other across the table.
    const Pripad pripady[] = {
        {Strana::Pocitac, 5, 1, 6}, {Strana::Pocitac, 4, 2, 5}, {Strana::Pocitac, 3, 3, 4},
        {Strana::Pocitac, 2, 4, 3}, {Strana::Pocitac, 1, 5, 2}, {Strana::Hrac, 5, 1, 7},
        {Strana::Hrac, 4, 2, 8},    {Strana::Hrac, 3, 3, 9},    {Strana::Hrac, 2, 4, 10},
        {Strana::Hrac, 1, 5, 11},
    };
    // Column 1 holds pile 5 on both sides, so the column is 6 − cislo. A computer pile's image is
    // cislo + 1 and a player pile's image is 12 − cislo. hromadkaObrazu must invert obrazHromadky.
    for (const auto& p : pripady) {
        SCOPED_TRACE("Image" + std::to_string(p.obraz));
        EXPECT_EQ(cisloHromadky(p.sloupec), p.cislo);
        EXPECT_EQ(obrazHromadky(p.strana, p.cislo), p.obraz);
        EXPECT_TRUE((hromadkaObrazu(p.obraz) == MistoHromadky{p.strana, p.cislo}));
    }
}
