#pragma once
// A throw in a race between two people, and the host's decision about it:
// what travels between the two tables, and how a card lands on a table.

#include <cstdint>
#include <optional>

#include "game/stul.h"

namespace game {

// The two people of a network race. The host runs the race and decides; the
// guest's table shows what the host decided.
enum class Ucastnik : std::uint8_t { Hostitel, Host };

// Where a participant's piles lie on the table of `ja`: one's own piles are
// the lower row, the opponent's the upper.
constexpr Strana strana(Ucastnik kdo, Ucastnik ja) { return kdo == ja ? Strana::Hrac : Strana::Pocitac; }

// A card a player threw, and the heap it was thrown onto as that player saw
// it: the heap's state number (one more with every card onto the heap since
// the deal) and its card.
struct Hod {
    std::uint16_t hra = 0;     // the deal it belongs to
    Ucastnik kdo = Ucastnik::Hostitel;
    int hromadka = 1;          // pile 1 .. 5
    Karta karta;
    std::uint32_t stav = 0;
    Karta videl;

    friend bool operator==(const Hod&, const Hod&) = default;
};

// A card the host put onto the heap, making heap state `stav`: a player's
// card from pile `hromadka`, or (no player) the next stock card.
struct NaHromadu {
    std::uint16_t hra = 0;
    std::uint32_t stav = 0;
    std::optional<Ucastnik> kdo;
    int hromadka = 0;          // 1 .. 5; 0 for a stock card
    Karta karta;

    friend bool operator==(const NaHromadu&, const NaHromadu&) = default;
};

// The card on top of pile `hromadka` of side `s` goes onto the heap, and that
// side's emptied piles are refilled as after any throw.
void poloz(Stul& stul, Strana s, int hromadka);

// Pile n (1 .. 5) of side `s`.
const Hromadka& hromadka(const Stul& stul, Strana s, int n);

// Whether side `s` holds card `karta` anywhere in its piles, beneath the tops too.
bool drzi(const Stul& stul, Strana s, const Karta& karta);

// The same table seen from the other chair: the two rows swapped.
Stul otoceny(const Stul& stul);

// Whether side `sa` of table `a` holds the same piles, card by card, as side
// `sb` of table `b`: the two tables of a network race show one player's piles
// in different rows.
bool stejneHromadky(const Stul& a, Strana sa, const Stul& b, Strana sb);

// Whether two tables show the same heap and the same piles in the same rows.
bool stejnyStul(const Stul& a, const Stul& b);

}  // namespace game
