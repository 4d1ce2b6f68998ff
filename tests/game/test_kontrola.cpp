#include <gtest/gtest.h>

#include "game/kontrola.h"

using namespace game;

namespace {
// Top cards of one side's piles, left to right on the table (pocitac5 ..
// pocitac1, hrac5 .. hrac1).
Stul stul(std::array<const char*, 5> zleva, Strana strana = Strana::Pocitac)
{
    Stul s;
    for (int sloupec = 1; sloupec <= 5; ++sloupec) {
        const int n = cisloHromadky(sloupec);
        (strana == Strana::Pocitac ? s.pocitac(n) : s.hrac(n)).slot(1) = zleva[sloupec - 1];
    }
    return s;
}
}  // namespace

TEST(Kontrola, LeftmostFittingTopCardWithItsColumn)
{
    const std::tuple<std::array<const char*, 5>, const char*, std::string> pripady[] = {
        {{"", "6d", "", "8b", ""}, "7", "6d2"},     // pocitac4 stands left of pocitac2
        {{"Kc", "Kc", "Kc", "Kc", "8a"}, "7", "8a5"},  // only pocitac1 fits
        {{"9a", "8a", "", "", ""}, "7", "8a2"},
        {{"Ab", "", "", "", ""}, "2", "Ab1"},
        {{"2b", "", "", "", ""}, "A", "2b1"},
        {{"7b", "7c", "7d", "5a", "9a"}, "7", ""},  // own rank never fits
        {{"", "", "", "", ""}, "7", ""},
        {{"8a", "6a", "3a", "Aa", "Ka"}, "x", ""},   // a heap that names no rank
    };
    for (const auto& [zleva, hromada, odpoved] : pripady) {
        EXPECT_EQ(kontrola(stul(zleva), hromada), odpoved) << hromada;
        // The same search on the player's side, which looks at no other pile.
        const int sloupec = odpoved.empty() ? 0 : odpoved[2] - '0';
        EXPECT_EQ(pasujiciSloupec(stul(zleva, Strana::Hrac), Strana::Hrac, conv(hromada)), sloupec) << hromada;
        EXPECT_EQ(pasujiciSloupec(stul(zleva, Strana::Hrac), Strana::Pocitac, conv(hromada)), 0) << hromada;
    }
}

TEST(Kontrola, ColumnDigitNamesThePile)
{
    Stul s;
    for (char sloupec = '1'; sloupec <= '5'; ++sloupec)
        EXPECT_EQ(&hromadkaSloupce(s, sloupec), &s.pocitac('6' - sloupec));
}
