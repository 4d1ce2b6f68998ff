#pragma once
// A player's name: what the title bar, the messages and the other player's
// game show. Any text the player types or the system gives becomes one here.

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

// The longest name, in bytes of UTF-8.
constexpr std::size_t NEJVIC_JMENO = 64;

// Whether `jmeno` is a name: 1 .. NEJVIC_JMENO bytes of UTF-8 (no overlong
// forms, no surrogates) without control characters.
bool platneJmeno(std::string_view jmeno);

// `text` made a name: bytes that are no UTF-8 and control characters left
// out, blanks at either end trimmed, cut after the last whole character that
// fits NEJVIC_JMENO bytes. Empty when nothing is left.
std::string upravJmeno(std::string_view text);

}  // namespace game
