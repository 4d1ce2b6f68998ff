#pragma once
// The datagrams that find a game on the local network. A guest's search is
// padded to HLEDANI bytes and the host's answer is never longer, so that
// nobody can use a host to send more than it was sent.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

constexpr std::size_t HLEDANI = 80;

std::vector<std::uint8_t> hledani();
bool jeHledani(const std::uint8_t* data, std::size_t delka);

// A host's answer: its protocol version, the TCP port of its game and its
// player's name. The address is the datagram's sender.
struct Ohlas {
    std::uint16_t verze = 0;
    std::uint16_t port = 0;
    std::string jmeno;

    friend bool operator==(const Ohlas&, const Ohlas&) = default;
};

std::vector<std::uint8_t> ohlas(const Ohlas& o);
std::optional<Ohlas> prectiOhlas(const std::uint8_t* data, std::size_t delka);

}  // namespace net
