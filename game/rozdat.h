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

}  // namespace game
