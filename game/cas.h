#pragma once
// The game's time units. The race counts moments in days, as a double (the
// countdown's and the computer's clocks, the running time of a game); the
// window's clock gives nanoseconds, and settings, reactions and tests speak
// milliseconds. Every conversion between them is here.

namespace game::cas {

inline constexpr double SEKUND_ZA_DEN = 86400.0;
inline constexpr double MS_ZA_DEN = SEKUND_ZA_DEN * 1e3;
inline constexpr double NS_ZA_DEN = SEKUND_ZA_DEN * 1e9;

// One second, in days: the countdown's step.
inline constexpr double SEKUNDA = 1.0 / SEKUND_ZA_DEN;

// Milliseconds (a delay, a test's clock) as days, and days as milliseconds.
constexpr double zMs(double ms) { return ms / MS_ZA_DEN; }
constexpr double naMs(double dni) { return dni * MS_ZA_DEN; }

// Nanoseconds of the monotonic clock as days, and days as nanoseconds.
constexpr double zNs(double ns) { return ns / NS_ZA_DEN; }
constexpr double naNs(double dni) { return dni * NS_ZA_DEN; }

}  // namespace game::cas
