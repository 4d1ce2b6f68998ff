#pragma once
// The settings file is Windows-1250; the game speaks UTF-8. These two turn one
// into the other through glibc's iconv.

#include <optional>
#include <string>
#include <string_view>

namespace ini {

// Nothing when `utf8` is not valid UTF-8 or holds a character that
// Windows-1250 has no byte for: such a text cannot be stored faithfully.
std::optional<std::string> doCp1250(std::string_view utf8);

// Never fails: the few bytes Windows-1250 leaves undefined (0x81, 0x83, 0x88,
// 0x90, 0x98) become U+FFFD, so a damaged or binary file still reads.
std::string zCp1250(std::string_view cp1250);

}  // namespace ini
