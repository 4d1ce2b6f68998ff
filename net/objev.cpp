/*
 * Builds and reads the local-network discovery datagrams. Each one starts with ZNACKA, a kind byte
 * ('?' for a search, '!' for an answer) and the two-byte protocol version, high byte first. A
 * search is padded with zeros to exactly HLEDANI bytes. An answer adds the game's TCP port, a
 * length byte and the player's name, and it is read back only when that length byte matches.
 */
#include "net/objev.h"

#include <algorithm>

#include "net/zprava.h"

namespace net {

namespace {

constexpr std::uint8_t HLEDAM = '?';
constexpr std::uint8_t JSEM = '!';

bool zacina(const std::uint8_t* data, std::size_t delka, std::uint8_t co)
{
    // The length is checked before reading, so the marker, kind byte and both version bytes are
    // inside the datagram.
    return delka >= ZNACKA.size() + 3 && std::equal(ZNACKA.begin(), ZNACKA.end(), data) && data[ZNACKA.size()] == co;
}

}  // namespace

std::vector<std::uint8_t> hledani()
{
    std::vector<std::uint8_t> d(ZNACKA.begin(), ZNACKA.end());
    d.push_back(HLEDAM);
    d.push_back(static_cast<std::uint8_t>(VERZE >> 8));
    d.push_back(static_cast<std::uint8_t>(VERZE));
    d.resize(HLEDANI, 0);
    return d;
}

bool jeHledani(const std::uint8_t* data, std::size_t delka)
{
    // Only an exact HLEDANI-byte datagram counts as a search.
    return delka == HLEDANI && zacina(data, delka, HLEDAM);
}

std::vector<std::uint8_t> ohlas(const Ohlas& o)
{
    std::vector<std::uint8_t> d(ZNACKA.begin(), ZNACKA.end());
    d.push_back(JSEM);
    d.push_back(static_cast<std::uint8_t>(o.verze >> 8));
    d.push_back(static_cast<std::uint8_t>(o.verze));
    d.push_back(static_cast<std::uint8_t>(o.port >> 8));
    d.push_back(static_cast<std::uint8_t>(o.port));
    // The name is cut to NEJVIC_JMENO bytes, and the length byte records the size after the cut.
    const std::size_t n = std::min(o.jmeno.size(), NEJVIC_JMENO);
    d.push_back(static_cast<std::uint8_t>(n));
    d.insert(d.end(), o.jmeno.begin(), o.jmeno.begin() + static_cast<std::ptrdiff_t>(n));
    return d;
}

std::optional<Ohlas> prectiOhlas(const std::uint8_t* data, std::size_t delka)
{
    // Marker, kind byte, two version bytes, two port bytes and the length byte.
    const std::size_t hlava = ZNACKA.size() + 6;
    if (delka < hlava || delka > HLEDANI || !zacina(data, delka, JSEM))
        return std::nullopt;
    Ohlas o;
    const std::uint8_t* p = data + ZNACKA.size() + 1;
    o.verze = static_cast<std::uint16_t>(p[0] << 8 | p[1]);
    o.port = static_cast<std::uint16_t>(p[2] << 8 | p[3]);
    // The length byte must equal the bytes actually left. Port 0 is rejected as no game to join.
    if (p[4] != delka - hlava || o.port == 0)
        return std::nullopt;
    o.jmeno.assign(reinterpret_cast<const char*>(data + hlava), delka - hlava);
    if (!platneJmeno(o.jmeno))
        return std::nullopt;
    return o;
}

}  // namespace net
