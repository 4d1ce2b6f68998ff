#pragma once
// The computer's search for a card that may go onto the heap.

#include <string>
#include <string_view>

#include "game/stul.h"

namespace game {

// Looks at the top cards of the computer's piles from left to right on the
// table (pocitac5 .. pocitac1) and answers with the first that fits a heap of
// rank text `rankHromady`: its code followed by the pile's column digit, "1"
// for pocitac5 (leftmost) to "5" for pocitac1. The empty text when none fits.
std::string kontrola(const Stul& stul, std::string_view rankHromady);

// The computer's pile that a column digit of kontrola's answer names.
Hromadka& hromadkaSloupce(Stul& stul, char sloupec);

}  // namespace game
