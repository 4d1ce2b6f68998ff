#pragma once
// The link's delay, measured by a ping about once a second and nothing more:
// the host judges a guest's throw by when it was made, its arrival less the
// one-way delay, and holds its own throws that long.

#include <array>
#include <cstdint>
#include <optional>

namespace game {

class Odezva {
public:
    static constexpr std::int64_t INTERVAL_MS = 1000;
    // The one-way delay counted at most: a link slower than this is played
    // as if it were this fast, so that a peer cannot buy itself a long
    // window by answering pings late.
    static constexpr std::int64_t NEJVIC_MS = 150;
    // Round trips kept: their median is the measure, so one late answer
    // does not move it.
    static constexpr std::size_t VZORKU = 5;

    // The number of a ping to send now, when one is due; the next is due a
    // second later.
    std::optional<std::uint16_t> ping(std::int64_t ted);

    // A pong came back. False when it answers no ping we sent (or one
    // answered already): a peer that says so is not speaking the protocol.
    bool pong(std::uint16_t cislo, std::int64_t ted);

    // The measured round trip (median of the last few), 0 before the first pong.
    std::int64_t obeh() const { return obeh_; }
    // Half the round trip, at most NEJVIC_MS.
    std::int64_t jednosmerne() const;

    // When the next ping is due.
    std::int64_t dalsi() const { return dalsiPing_; }

private:
    struct Venku {
        std::uint16_t cislo;
        std::int64_t odeslan;
    };
    // Pings still unanswered; a peer that never answers pushes out the oldest.
    std::array<std::optional<Venku>, 4> venku_{};
    std::array<std::int64_t, VZORKU> vzorky_{};
    std::size_t pocet_ = 0;
    std::int64_t obeh_ = 0;
    std::int64_t dalsiPing_ = 0;
    std::uint16_t cislo_ = 0;
};

}  // namespace game
