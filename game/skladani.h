#pragma once
// Restacking: an emptied pile is refilled from beneath another pile's top card.

#include "game/stul.h"

namespace game {

// Each empty pile, visited from pile 1 to pile 5, takes the card beneath the
// top card of the first donor that has one (pile 1: 2, 3, 4, 5; pile 2: 3, 4,
// 5; pile 3: 2, 4, 5; pile 4: 3, 5, 2; pile 5: 4, 3, 2). The donor keeps its
// top card; a pile with no willing donor stays empty.
void skladani1(Stul& stul);   // the computer's piles
void skladani2(Stul& stul);   // the player's piles

}  // namespace game
