/*
 * Checks that rozdat fills balik slots 1 to 104 with two copies of each of the 52 codes in KODY.
 * It then copies the first thirty slots onto the piles through a fixed table and resets the heap
 * and pozice. All randomness comes through Nahoda, which is fed here by a seeded mt19937 so that
 * every run repeats.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "game/rozdat.h"

using namespace game;

namespace {
// The shared_ptr lets every copy of the lambda advance one generator. Each call returns a value
// from 1 to horni inclusive.
Nahoda seeded(unsigned seminko)
{
    auto g = std::make_shared<std::mt19937>(seminko);
    return [g](int horni) { return std::uniform_int_distribution<int>(1, horni)(*g); };
}
}  // namespace

TEST(Rozdat, EveryCardTwiceAndTheDealTable)
{
    // balik slot (computer; the player's is 15 more) -> pile, slot
    const int tabulka[15][3] = {
        {1, 5, 5}, {2, 4, 4}, {3, 3, 3}, {4, 2, 2}, {5, 1, 1}, {6, 5, 4}, {7, 4, 3}, {8, 3, 2},
        {9, 2, 1}, {10, 5, 3}, {11, 4, 2}, {12, 3, 1}, {13, 5, 2}, {14, 4, 1}, {15, 5, 1},
    };
    for (unsigned seminko = 1; seminko <= 200; ++seminko) {
        Stul s;
        // The heap and pozice are set beforehand, so the test can show that rozdat resets them.
        s.hromada = "7a";
        s.pozice = 50;
        rozdat(s, seeded(seminko));

        std::map<std::string, int> pocty;
        for (int i = 1; i <= 104; ++i) {
            ASSERT_FALSE(s.balik[i].empty()) << "slot " << i;
            ++pocty[s.balik[i]];
        }
        ASSERT_EQ(pocty.size(), 52u);
        for (const auto& kod : KODY)
            ASSERT_EQ(pocty[std::string(kod)], 2) << kod;

        // Pile n gets n cards. Computer pile 5 takes slots 1, 6, 10, 13 and 15 into its slots 5
        // down to 1, and the player's piles use the same pattern 15 slots later.
        for (const auto& [slot, hromadka, k] : tabulka) {
            ASSERT_EQ(s.pocitac(hromadka).slot(k), s.balik[slot]) << seminko << " slot " << slot;
            ASSERT_EQ(s.hrac(hromadka).slot(k), s.balik[slot + 15]) << seminko << " slot " << slot + 15;
        }
        EXPECT_EQ(s.pozice, 31);
        EXPECT_TRUE(s.hromada.empty());
    }
}

// Every card may land in every slot: the shuffle leaves no slot out.
TEST(Rozdat, ShuffleReachesEverySlot)
{
    // The array has 105 entries so that slots 1 to 104 can index it directly.
    std::array<int, 105> dvojky{};
    for (unsigned seminko = 1; seminko <= 400; ++seminko) {
        Stul s;
        rozdat(s, seeded(seminko));
        for (int i = 1; i <= 104; ++i)
            if (s.balik[i] == "2a")
                ++dvojky[i];
    }
    for (int i = 1; i <= 104; ++i)
        EXPECT_GT(dvojky[i], 0) << "slot " << i;
}
