/*
 * Scans one side's top cards by table column for the first one that fits the heap, and encodes the
 * computer's pick as its code plus a column digit that hromadkaSloupce reads back.
 */
#include "game/kontrola.h"

namespace game {

int pasujiciSloupec(const Stul& stul, Strana strana, int h)
{
    for (int sloupec = 1; sloupec <= 5; ++sloupec) {
        const int n = cisloHromadky(sloupec);
        const Hromadka& p = strana == Strana::Pocitac ? stul.pocitac(n) : stul.hrac(n);
        if (!p.prazdna() && pasuje(conv(std::string_view(p.vrch()).substr(0, 1)), h))
            return sloupec;
    }
    return 0;
}

std::string kontrola(const Stul& stul, std::string_view rankHromady)
{
    const int sloupec = pasujiciSloupec(stul, Strana::Pocitac, conv(rankHromady));
    if (sloupec == 0)
        return {};
    // The two-character code puts the digit at index 2, where hazeni reads it.
    return stul.pocitac(cisloHromadky(sloupec)).vrch() + static_cast<char>('0' + sloupec);
}

Hromadka& hromadkaSloupce(Stul& stul, char sloupec)
{
    return stul.pocitac(cisloHromadky(sloupec - '0'));
}

}  // namespace game
