/*
 * Refills each empty pile of one side with the card beneath a donor pile's top card, trying donors
 * in the fixed order of DARCI. skladani1 and skladani2 run the same pass over the computer's row
 * and the player's row.
 */
#include "game/skladani.h"

namespace game {

namespace {

// Row n-1 lists pile n's donors in the order they are tried; a 0 ends a shorter list.
constexpr int DARCI[5][4] = {
    {2, 3, 4, 5},
    {3, 4, 5, 0},
    {2, 4, 5, 0},
    {3, 5, 2, 0},
    {4, 3, 2, 0},
};

void sklada(Stul& stul, Hromadka& (Stul::*hromadka)(int))
{
    for (int n = 1; n <= 5; ++n) {
        Hromadka& prazdna = (stul.*hromadka)(n);
        if (!prazdna.prazdna())
            continue;
        for (int darce : DARCI[n - 1]) {
            if (darce == 0)
                break;
            Hromadka& d = (stul.*hromadka)(darce);
            if (d.sloty < 2 || d.slot(2).empty())
                continue;
            // Slot 1 is a pile's top, as the deal leaves it, so slot 2 is the card beneath it.
            prazdna.slot(1) = d.slot(2);
            // The donor's cards below slot 2 move up one slot; its top stays.
            for (int k = 2; k < d.sloty; ++k)
                d.slot(k) = d.slot(k + 1);
            d.slot(d.sloty).clear();
            break;
        }
    }
}

}  // namespace

void skladani1(Stul& stul) { sklada(stul, &Stul::pocitac); }
void skladani2(Stul& stul) { sklada(stul, &Stul::hrac); }

}  // namespace game
