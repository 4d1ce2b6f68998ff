/*
 * Finds a side's pile by its number 1 .. 5 and tells whether a side has emptied all five of its
 * piles. Taking a top card moves the rest of that pile up one slot.
 */
#include "game/stul.h"

namespace game {

void Hromadka::odeber()
{
    // With sloty 3, slot 1 takes slot 2 and slot 2 takes slot 3, then slot 3 is cleared.
    for (int k = 1; k < sloty; ++k)
        slot(k) = slot(k + 1);
    slot(sloty).clear();
}

Hromadka& Stul::pocitac(int n)
{
    Hromadka* h[] = {&pocitac1, &pocitac2, &pocitac3, &pocitac4, &pocitac5};
    return *h[n - 1];
}

Hromadka& Stul::hrac(int n)
{
    Hromadka* h[] = {&hrac1, &hrac2, &hrac3, &hrac4, &hrac5};
    return *h[n - 1];
}

const Hromadka& Stul::pocitac(int n) const { return const_cast<Stul*>(this)->pocitac(n); }
const Hromadka& Stul::hrac(int n) const { return const_cast<Stul*>(this)->hrac(n); }

bool pocitacVyhral(const Stul& s)
{
    for (int n = 1; n <= 5; ++n)
        if (!s.pocitac(n).prazdna())
            return false;
    return true;
}

bool hracVyhral(const Stul& s)
{
    for (int n = 1; n <= 5; ++n)
        if (!s.hrac(n).prazdna())
            return false;
    return true;
}

}  // namespace game
