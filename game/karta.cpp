/*
 * Turns card codes into rank values and tests the heap rule on them; KODY and dec map a face set's
 * picture indices to codes.
 */
#include "game/karta.h"

namespace game {

const std::array<std::string_view, 52> KODY = {
    "2a", "2b", "2c", "2d", "3a", "3b", "3c", "3d", "4a", "4b", "4c", "4d",
    "5a", "5b", "5c", "5d", "6a", "6b", "6c", "6d", "7a", "7b", "7c", "7d",
    "8a", "8b", "8c", "8d", "9a", "9b", "9c", "9d", "0a", "0b", "0c", "0d",
    "Ja", "Jb", "Jc", "Jd", "Qa", "Qb", "Qc", "Qd", "Ka", "Kb", "Kc", "Kd",
    "Aa", "Ab", "Ac", "Ad",
};

std::uint8_t conv(std::string_view rank)
{
    if (rank.size() != 1)
        return 255;
    const char r = rank[0];
    if (r >= '2' && r <= '9')
        return static_cast<std::uint8_t>(r - '0');
    switch (r) {
    case '0': return 10;
    case 'J': return 11;
    case 'Q': return 12;
    case 'K': return 13;
    case 'A': return 14;
    default: return 255;
    }
}

bool pasuje(int c, int h)
{
    // The last two terms close the ring, so ace and two fit each other: a 2 on a heap of value 14
    // passes.
    return c == h + 1 || c == h - 1 || (h == 2 && c == 14) || (h == 14 && c == 2);
}

bool pasujeNa(const Karta& karta, const Karta& hromada)
{
    // An empty code gives an empty rank text and so 255, so nothing fits an empty heap.
    return pasuje(conv(std::string_view(karta).substr(0, 1)),
                  conv(std::string_view(hromada).substr(0, 1)));
}

void dec(int index, std::string& kod)
{
    if (index < 0 || index > 52)
        return;
    // Index 52 lies past the end of KODY, so it is handled before the lookup.
    kod = index == 52 ? std::string("F") : std::string(KODY[static_cast<std::size_t>(index)]);
}

}  // namespace game
