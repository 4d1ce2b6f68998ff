#include "game/kontrola.h"

namespace game {

std::string kontrola(const Stul& stul, std::string_view rankHromady)
{
    const int h = conv(rankHromady);
    for (int sloupec = 1; sloupec <= 5; ++sloupec) {
        const Hromadka& p = stul.pocitac(cisloHromadky(sloupec));
        if (p.prazdna())
            continue;
        if (pasuje(conv(std::string_view(p.vrch()).substr(0, 1)), h))
            return p.vrch() + static_cast<char>('0' + sloupec);
    }
    return {};
}

Hromadka& hromadkaSloupce(Stul& stul, char sloupec)
{
    return stul.pocitac(cisloHromadky(sloupec - '0'));
}

}  // namespace game
