#pragma once
// The shuffle of the double deck and the deal of fifteen cards to each side.

#include <functional>

#include "game/stul.h"

namespace game {

// A generator of whole numbers from 1 to `horni`, uniformly.
using Nahoda = std::function<int(int horni)>;

// Shuffles two full decks into `balik` (whose slots must all be empty) and
// deals the ten piles as in Patience; empties the heap and sets the stock to
// slot 31. Draws nothing.
void rozdat(Stul& stul, const Nahoda& nahoda);

// A stock for a table whose own stock is unknown (the guest's of a network
// race, left to go on alone): the cards of the double deck that `rozdany`'s
// piles did not take, shuffled into slots 31 .. 104 of `stul`, the stock
// turned from slot 31 again.
void balicekZbytku(Stul& stul, const Stul& rozdany, const Nahoda& nahoda);

}  // namespace game
