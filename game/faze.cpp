/*
 * Derives the window's controls from a phase; only Bezi lets the game clock run.
 */
#include "game/faze.h"

namespace game {

Ovladani ovladani(Faze faze)
{
    switch (faze) {
    case Faze::Pripravena:
        return {START, true, true, false};
    case Faze::Bezi:
        return {STOP, true, false, true};
    case Faze::Zastavena:
        return {POKRACOVAT, true, true, false};
    // A won game falls through to the default: start disabled, a new deal allowed.
    case Faze::Dohrana:
        break;
    }
    return {STOP, false, true, false};
}

}  // namespace game
