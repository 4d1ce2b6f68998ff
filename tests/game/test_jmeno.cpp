// A player's name from whatever text the player types or the account holds.

#include <gtest/gtest.h>

#include "game/jmeno.h"

using namespace game;

TEST(Jmeno, AnyTextBecomesANameThatMayBeShownAndSent)
{
    struct Pripad {
        std::string text, jmeno;
    };
    const std::string dlouhe(63, 'x');
    const Pripad pripady[] = {
        {"Jana", "Jana"},
        {"  Jan Novák  ", "Jan Novák"},
        {"a\tb\nc\x7f" "d\xc2\x85" "e", "abcde"},         // control characters, C1's included
        {"\xff" "Eva\xc3", "Eva"},                        // bytes that are no UTF-8
        {"\xc0\xaf" "x\xed\xa0\x80", "x"},                // an overlong slash and a surrogate
        {"   ", ""},
        {std::string(70, 'y'), std::string(64, 'y')},
        {dlouhe + "é", dlouhe},                           // a character that would not fit whole
        {"Jiří 🃏", "Jiří 🃏"},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(upravJmeno(p.text), p.jmeno) << p.text;
        EXPECT_EQ(platneJmeno(p.jmeno), !p.jmeno.empty()) << p.jmeno;
    }
}
