#pragma once
// Which top cards may go onto the heap: the computer's search for its throw,
// and whether the player could throw.

#include <string>
#include <string_view>

#include "game/stul.h"

namespace game {

// The leftmost table column (1 .. 5) of side `strana` whose top card fits a
// heap of rank value `h` (see conv); 0 when none does.
int pasujiciSloupec(const Stul& stul, Strana strana, int h);

// Looks at the top cards of the computer's piles from left to right on the
// table (pocitac5 .. pocitac1) and answers with the first that fits a heap of
// rank text `rankHromady`: its code followed by the pile's column digit, "1"
// for pocitac5 (leftmost) to "5" for pocitac1. The empty text when none fits.
std::string kontrola(const Stul& stul, std::string_view rankHromady);

// The computer's pile that a column digit of kontrola's answer names.
Hromadka& hromadkaSloupce(Stul& stul, char sloupec);

}  // namespace game
