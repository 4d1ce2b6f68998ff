#include "game/rozdat.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

// Each card goes to a slot drawn at random until an empty one turns up, so
// every arrangement is equally likely.
void zamichej(Stul& stul, const Nahoda& nahoda)
{
    auto poloz = [&](std::string_view kod) {
        for (;;) {
            Karta& slot = stul.balik[static_cast<std::size_t>(nahoda(104))];
            if (slot.empty()) {
                slot = kod;
                return;
            }
        }
    };
    poloz(KODY[0]);
    poloz(KODY[0]);
    for (int kolo = 0; kolo < 2; ++kolo)
        for (std::size_t i = 1; i < KODY.size(); ++i)
            poloz(KODY[i]);
}

// Five passes: in pass r the piles 5, 4, ..., r each take the next slot of
// the deck, pile p into its slot p - r + 1, so a pile's top card comes last.
void rozdejStrane(Stul& stul, int prvni, Hromadka& (Stul::*hromadka)(int))
{
    int slot = prvni;
    for (int r = 1; r <= 5; ++r)
        for (int p = 5; p >= r; --p)
            (stul.*hromadka)(p).slot(p - r + 1) = stul.balik[static_cast<std::size_t>(slot++)];
}

}  // namespace

void rozdat(Stul& stul, const Nahoda& nahoda)
{
    stul.hromada.clear();
    zamichej(stul, nahoda);
    rozdejStrane(stul, 1, &Stul::pocitac);
    rozdejStrane(stul, 16, &Stul::hrac);
    stul.pozice = 31;
}

void balicekZbytku(Stul& stul, const Stul& rozdany, const Nahoda& nahoda)
{
    std::vector<Karta> zbytek;
    for (int kolo = 0; kolo < 2; ++kolo)
        zbytek.insert(zbytek.end(), KODY.begin(), KODY.end());
    for (int n = 1; n <= 5; ++n)
        for (const Hromadka* p : {&rozdany.hrac(n), &rozdany.pocitac(n)})
            for (const Karta& k : p->karty)
                if (auto i = std::find(zbytek.begin(), zbytek.end(), k); !k.empty() && i != zbytek.end())
                    zbytek.erase(i);
    // Each card swaps with one drawn from those not placed yet.
    for (std::size_t i = zbytek.size(); i > 1; --i)
        std::swap(zbytek[i - 1], zbytek[static_cast<std::size_t>(nahoda(static_cast<int>(i)) - 1)]);
    for (std::size_t slot = 31; slot < stul.balik.size(); ++slot)
        stul.balik[slot] = slot - 31 < zbytek.size() ? zbytek[slot - 31] : Karta();
    stul.pozice = 31;
}

}  // namespace game
