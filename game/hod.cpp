/*
 * Table helpers for a network race: pile access by side, one card thrown onto the heap with the
 * side's piles refilled, and comparisons between tables whose rows may be swapped. Only poloz
 * changes the table.
 */
#include "game/hod.h"

#include <utility>

#include "game/skladani.h"

namespace game {

const Hromadka& hromadka(const Stul& stul, Strana s, int n)
{
    return s == Strana::Hrac ? stul.hrac(n) : stul.pocitac(n);
}

void poloz(Stul& stul, Strana s, int n)
{
    Hromadka& p = s == Strana::Hrac ? stul.hrac(n) : stul.pocitac(n);
    // The top card is copied before odeber removes it from the pile.
    stul.hromada = p.vrch();
    p.odeber();
    // The player's row refills through skladani2 and the computer's row through skladani1, as in
    // the race against the computer.
    if (s == Strana::Hrac)
        skladani2(stul);
    else
        skladani1(stul);
}

bool drzi(const Stul& stul, Strana s, const Karta& karta)
{
    for (int n = 1; n <= 5; ++n)
        for (const Karta& k : hromadka(stul, s, n).karty)
            if (!k.empty() && k == karta)
                return true;
    return false;
}

Stul otoceny(const Stul& stul)
{
    Stul o = stul;
    // Only the pile contents change places; the heap, the stock and its position stay as they
    // were.
    for (int n = 1; n <= 5; ++n)
        std::swap(o.hrac(n).karty, o.pocitac(n).karty);
    return o;
}

bool stejneHromadky(const Stul& a, Strana sa, const Stul& b, Strana sb)
{
    for (int n = 1; n <= 5; ++n)
        if (hromadka(a, sa, n).karty != hromadka(b, sb, n).karty)
            return false;
    return true;
}

bool stejnyStul(const Stul& a, const Stul& b)
{
    return a.hromada == b.hromada && stejneHromadky(a, Strana::Hrac, b, Strana::Hrac)
           && stejneHromadky(a, Strana::Pocitac, b, Strana::Pocitac);
}

}  // namespace game
