#pragma once
// What the two games of a race between two people tell each other, as plain
// data: the host tells both tables what its race did (the guest's over the
// network, its own a link delay later), and the guest asks the host for what
// only the host may do. The wire's bytes for each are in net/zprava.

#include <cstdint>
#include <optional>
#include <variant>

#include "game/faze.h"
#include "game/hod.h"

namespace game {

// A new deal: its number, the countdown's seconds and both players' piles,
// the host's in the lower row. The stock stays with the host: each stock
// card is told as it goes onto the heap.
struct Rozdani {
    std::uint16_t hra = 0;
    int dat = 5;
    Stul stul;
};

// The countdown to the next stock card shows `zbyva`.
struct Odpocet {
    std::uint16_t hra = 0;
    int zbyva = 0;
    friend bool operator==(const Odpocet&, const Odpocet&) = default;
};

// The race's phase; with Faze::Dohrana, who won.
struct FazeHry {
    std::uint16_t hra = 0;
    Faze faze = Faze::Pripravena;
    std::optional<Ucastnik> vitez;
    friend bool operator==(const FazeHry&, const FazeHry&) = default;
};

// The host's own throw, told as it is made: the referee holds it one link
// delay, and the guest's table may show it meanwhile (Zrcadlo::ohlasen).
struct Ohlaseni {
    Hod hod;
    friend bool operator==(const Ohlaseni&, const Ohlaseni&) = default;
};

// A throw the referee refused: its card goes back to its pile.
struct Odmitnuti {
    Hod hod;
    friend bool operator==(const Odmitnuti&, const Odmitnuti&) = default;
};

using Oznameni = std::variant<Rozdani, NaHromadu, Odmitnuti, Ohlaseni, Odpocet, FazeHry>;

// The guest pressed start, stop or continue, seeing the race in `videl`:
// the host acts only if its race still stands there, so that two presses at
// once do not undo each other. The host's own presses are judged alike.
struct Tlacitko {
    std::uint16_t hra = 0;
    Faze videl = Faze::Pripravena;
    friend bool operator==(const Tlacitko&, const Tlacitko&) = default;
};

// The guest asks for a new deal of deal `hra`'s table.
struct ChciRozdat {
    std::uint16_t hra = 0;
    friend bool operator==(const ChciRozdat&, const ChciRozdat&) = default;
};

using Pozadavek = std::variant<Hod, Tlacitko, ChciRozdat>;

// Where a race between two people sends what it tells the other game.
class Spojka {
public:
    virtual ~Spojka() = default;
    virtual void posli(const Oznameni& o) = 0;    // from the host
    virtual void posli(const Pozadavek& p) = 0;   // from the guest
};

}  // namespace game
