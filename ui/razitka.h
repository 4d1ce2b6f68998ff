#pragma once
// The time stamps of input events related to the game's clock. On X11 the
// server stamps each key with its own millisecond clock, on Wayland the
// compositor does; neither counts from the same moment as the game's
// monotonic clock, and both wrap at 2^32 ms. A key already waiting while the
// game handled the previous throw was pressed before it was handled: its
// stamp tells when.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

class Razitka {
public:
    // When the event stamped `razitko` (ms of the platform's clock; 0, no
    // stamp, gives nothing) that the game handles at `prichod` (ns of the
    // monotonic clock, Budik::ted) was made, in ns of the monotonic clock.
    //
    // An event reaches the game at its stamp plus the clocks' difference
    // plus however long it waited; the smallest difference of arrival and
    // stamp among the last events is the clocks' difference with the least
    // wait, and so the best guess. Taken over the last events only, it
    // follows a platform clock that runs a little slower than ours. An
    // event is never put later than its arrival.
    std::optional<std::int64_t> stisk(std::uint64_t razitko, std::int64_t prichod);

private:
    static constexpr std::size_t VZORKU = 32;

    std::int64_t razitko_ = 0;   // the last stamp, unwrapped, ms
    std::size_t vzorku_ = 0;     // events seen, up to the ring's size
    std::size_t dalsi_ = 0;      // the ring's next place
    std::array<std::int64_t, VZORKU> rozdily_{};   // arrival less stamp, ns
};
