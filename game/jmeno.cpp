#include "game/jmeno.h"

#include <cstdint>

namespace game {

namespace {

// The character at `i` of `s` and its length in bytes, or a length of 0
// when the bytes there are no UTF-8 character.
std::size_t znak(std::string_view s, std::size_t i, std::uint32_t& cp)
{
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    if (b < 0x80) {
        cp = b;
        n = 1;
    } else if ((b & 0xe0) == 0xc0) {
        cp = b & 0x1f;
        n = 2;
    } else if ((b & 0xf0) == 0xe0) {
        cp = b & 0x0f;
        n = 3;
    } else if ((b & 0xf8) == 0xf0) {
        cp = b & 0x07;
        n = 4;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xc0) != 0x80)
            return 0;
        cp = cp << 6 | (c & 0x3f);
    }
    constexpr std::uint32_t NEJMENSI[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < NEJMENSI[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
        return 0;
    return n;
}

// Control characters would break the title bar and the messages that show
// the name.
bool ridici(std::uint32_t cp)
{
    return cp < 0x20 || (cp >= 0x7f && cp <= 0x9f);
}

}  // namespace

bool platneJmeno(std::string_view s)
{
    if (s.empty() || s.size() > NEJVIC_JMENO)
        return false;
    for (std::size_t i = 0; i < s.size();) {
        std::uint32_t cp = 0;
        const std::size_t n = znak(s, i, cp);
        if (n == 0 || ridici(cp))
            return false;
        i += n;
    }
    return true;
}

std::string upravJmeno(std::string_view text)
{
    std::string jmeno;
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = 0;
        const std::size_t n = znak(text, i, cp);
        if (n == 0) {
            ++i;
            continue;
        }
        if (!ridici(cp) && !(cp == ' ' && jmeno.empty())) {
            if (jmeno.size() + n > NEJVIC_JMENO)
                break;
            jmeno.append(text.substr(i, n));
        }
        i += n;
    }
    while (!jmeno.empty() && jmeno.back() == ' ')
        jmeno.pop_back();
    return jmeno;
}

}  // namespace game
