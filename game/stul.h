#pragma once
// The table: the deck, the ten piles, the heap and the stock position.

#include <array>
#include <cstdint>

#include "game/karta.h"

namespace game {

enum class Strana { Pocitac, Hrac };

// Where the piles lie. The table's columns count 1 .. 5 from the left; a pile
// is numbered by its size at the deal, and both rows put the five-card pile
// on the left, so the pile in column 1 is number 5.
constexpr int cisloHromadky(int sloupec) { return 6 - sloupec; }

// The main window's images of the piles: Image2 .. Image6 show pocitac1 ..
// pocitac5, Image7 .. Image11 show hrac5 .. hrac1.
constexpr int obrazHromadky(Strana s, int n) { return s == Strana::Pocitac ? n + 1 : 12 - n; }

struct MistoHromadky {
    Strana strana;
    int cislo;
    friend constexpr bool operator==(const MistoHromadky&, const MistoHromadky&) = default;
};

// The pile that image `obraz` (2 .. 11) shows.
constexpr MistoHromadky hromadkaObrazu(int obraz)
{
    return obraz <= 6 ? MistoHromadky{Strana::Pocitac, obraz - 1} : MistoHromadky{Strana::Hrac, 12 - obraz};
}

// A pile of 1 to 5 slots. Slot 1 is the face-up top card; the cards always
// fill slots 1 .. k without a gap, so a pile whose slot 1 is empty is empty.
struct Hromadka {
    explicit Hromadka(int s) : sloty(s) {}

    int sloty;
    std::array<Karta, 5> karty{};   // karty[0] is slot 1

    Karta& slot(int k) { return karty[static_cast<std::size_t>(k - 1)]; }
    const Karta& slot(int k) const { return karty[static_cast<std::size_t>(k - 1)]; }
    const Karta& vrch() const { return karty[0]; }
    bool prazdna() const { return karty[0].empty(); }

    // The top card leaves: every card beneath moves up one slot and the last
    // occupied slot is cleared.
    void odeber();
};

struct Stul {
    // Slots 1 .. 104 (index 0 unused): 1 .. 15 dealt to the computer, 16 .. 30
    // to the player, 31 .. 74 the stock, 75 .. 104 never used in play.
    std::array<Karta, 105> balik{};
    std::uint8_t pozice = 31;   // the slot of the next stock card
    Karta hromada;              // the card on top of the heap

    Hromadka pocitac1{1}, pocitac2{2}, pocitac3{3}, pocitac4{4}, pocitac5{5};
    Hromadka hrac1{1}, hrac2{2}, hrac3{3}, hrac4{4}, hrac5{5};

    // Pile n (1 .. 5) of the computer or of the player.
    Hromadka& pocitac(int n);
    Hromadka& hrac(int n);
    const Hromadka& pocitac(int n) const;
    const Hromadka& hrac(int n) const;
};

// Whether a side holds no card: slot 1 of all its five piles is empty.
bool pocitacVyhral(const Stul& s);
bool hracVyhral(const Stul& s);

}  // namespace game
