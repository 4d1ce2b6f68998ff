/*
 * Tests the card-code helpers: conv turns a one-character rank into a value from 2 to 14, or 255
 * for any other text; pasuje and pasujeNa decide whether one rank or card code fits onto another;
 * dec turns a picture index into a card code.
 */
#include <gtest/gtest.h>

#include "game/karta.h"

using namespace game;

TEST(Karta, RankValues)
{
    // Only a single exact character counts: "10", "2a", lowercase "j" and "" all give 255.
    const std::pair<const char*, int> pripady[] = {
        {"2", 2}, {"9", 9}, {"0", 10}, {"J", 11}, {"Q", 12}, {"K", 13}, {"A", 14},
        {"10", 255}, {"", 255}, {"a", 255}, {"j", 255}, {"1", 255}, {"F", 255}, {"2a", 255},
    };
    for (const auto& [rank, hodnota] : pripady)
        EXPECT_EQ(conv(rank), hodnota) << '"' << rank << '"';
}

// The ranks form a closed ring 2 .. A, 2: a card fits exactly its two neighbours.
TEST(Karta, FitTestIsTheRingOfRanks)
{
    for (int h = 2; h <= 14; ++h)
        for (int c = 2; c <= 14; ++c) {
            // The distance around the 13-rank ring, taken both ways: for c = 2 and h = 14, (2 - 14
            // + 13) % 13 = 1, so a 2 fits on an A.
            const int vzdalenost = std::min((c - h + 13) % 13, (h - c + 13) % 13);
            EXPECT_EQ(pasuje(c, h), vzdalenost == 1) << c << " on " << h;
            EXPECT_EQ(pasuje(c, h), pasuje(h, c));
        }
    // The invalid value 255 never fits, not even on itself.
    for (int c = 2; c <= 14; ++c)
        EXPECT_FALSE(pasuje(c, 255)) << c;
    EXPECT_FALSE(pasuje(255, 255));
}

TEST(Karta, FitOnCardCodes)
{
    // Suits never matter, and two cards of the same rank never fit.
    const std::tuple<const char*, const char*, bool> pripady[] = {
        {"Aa", "Kb", true}, {"Qa", "Kb", true}, {"2a", "Kb", false},
        {"Ka", "Ab", true}, {"2c", "Ad", true}, {"Qa", "Ab", false}, {"3a", "Ab", false},
        {"Aa", "2b", true}, {"3a", "2b", true}, {"Ka", "2b", false},
        {"9a", "0b", true}, {"Ja", "0b", true},
        {"7a", "7a", false}, {"7d", "7a", false},
    };
    for (const auto& [karta, hromada, ok] : pripady)
        EXPECT_EQ(pasujeNa(karta, hromada), ok) << karta << " on " << hromada;
}

TEST(Karta, PictureNumbering)
{
    // The index is 4 × (rank − 2) + suit: 32 = 4 × 8 gives rank 10, "0a", and 51 gives "Ad".
    const std::pair<int, const char*> pripady[] = {
        {0, "2a"}, {1, "2b"}, {3, "2d"}, {4, "3a"}, {32, "0a"}, {35, "0d"}, {51, "Ad"}, {52, "F"},
    };
    for (const auto& [index, kod] : pripady) {
        std::string k = "x";
        dec(index, k);
        EXPECT_EQ(k, kod) << index;
    }
    // An index outside 0 to 52 leaves the output string as it was.
    for (int index : {-1, 53, 1000}) {
        std::string k = "beze změny";
        dec(index, k);
        EXPECT_EQ(k, "beze změny") << index;
    }
}
