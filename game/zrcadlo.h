#pragma once
// One player's table in a race between two people: the table as the host
// decided it, as far as its decisions have come, with the player's own
// throws that are still on their way shown as made. The thrower sees the
// card leave at once; a refused card returns to its pile. The guest's table
// also shows the host's throws as they are announced, before the referee
// decides them, wherever no throw of the guest's own may yet take that heap
// state: such a card is then certain to be decided as shown.

#include <cstdint>
#include <deque>
#include <optional>

#include "game/hod.h"

namespace game {

class Zrcadlo {
public:
    // Own throws undecided at one time, at most: more than a quick hand
    // can chain, few enough that the referee can tell a state no honest
    // player could have seen.
    static constexpr std::uint32_t NEJVIC_CEKA = 5;
    // The opponent's announced throws kept at one time, at most: its own
    // undecided ones, with room for those whose refusal we cannot see yet.
    static constexpr std::size_t NEJVIC_OHLASENYCH = 2 * NEJVIC_CEKA;

    enum class Verdikt { Dobre, Nemozne };

    explicit Zrcadlo(Ucastnik ja) : ja_(ja) {}

    // As decided; the player's own piles in the lower row.
    Stul stul;

    // A new deal: `stul`'s piles in this player's rows, heap empty, state 0.
    void rozdani(std::uint16_t hra, const Stul& rozdany);

    // The player throws the top card of pile `hromadka` as the table shows
    // it: the throw to send to the referee, or none when that card does not
    // fit the heap shown (it stays where it is, as in every race).
    std::optional<Hod> hod(int hromadka);

    // The host's decisions, in the order it made them. Nemozne when no
    // honest host could have sent it: a state out of turn, a card not on top
    // of its pile or not fitting the heap, a refusal of no throw made.
    Verdikt naHromadu(const NaHromadu& r);
    Verdikt odmitnut(const Hod& h);
    // The opponent's throw, announced as it was made. Nemozne when no honest
    // host announces it: of another deal or another player, onto a state
    // already decided or further on than the throws it may have in flight,
    // of a card the opponent does not hold, or one too many at once.
    Verdikt ohlasen(const Hod& h);

    // The table as this player sees it now, and the state number of the
    // heap it shows.
    Stul pohled() const;
    Stul pohled(std::uint32_t& stav) const;

    std::uint16_t hra() const { return hra_; }
    std::uint32_t stav() const { return stav_; }
    const std::deque<Hod>& cekajici() const { return cekajici_; }
    const std::deque<Hod>& ohlasene() const { return ohlasene_; }

private:
    Ucastnik ja_;
    std::uint16_t hra_ = 0;
    std::uint32_t stav_ = 0;
    std::deque<Hod> cekajici_;
    std::deque<Hod> ohlasene_;
};

}  // namespace game
