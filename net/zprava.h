#pragma once
// The messages two games exchange over the network, and their bytes. Every
// message is one frame: two bytes of length (big-endian, counting what
// follows), one byte of type, then the type's fields. The layout of every
// field, its limits and the order of messages are in docs/protokol.md.
//
// Everything a peer sends is untrusted: dekoduj takes any bytes and either
// gives one well-formed message or says why not; it never reads past what it
// is given and keeps nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/hod.h"
#include "game/jmeno.h"

namespace net {

// The protocol's version: the guest's first message carries it, and the host
// refuses a guest that speaks another.
constexpr std::uint16_t VERZE = 1;
// The bytes that open the guest's first message: a stray connection from
// another program is told apart from a game of another version.
constexpr std::array<std::uint8_t, 4> ZNACKA = {'F', 'R', 'N', 'D'};

// The longest frame body (type and fields); the longest message, the deal,
// needs 34 bytes and a hello with the longest name 78.
constexpr std::size_t NEJVIC_TELO = 128;
// The longest player's name, in bytes of UTF-8.
constexpr std::size_t NEJVIC_JMENO = game::NEJVIC_JMENO;
// The default port of a game, for TCP and for the search on the local network.
constexpr std::uint16_t PORT = 47474;

enum class Typ : std::uint8_t {
    Ahoj = 1,
    Vitej = 2,
    Odmitnuti = 3,
    Ping = 4,
    Pong = 5,
    Rozdani = 6,
    Hod = 7,
    NaHromadu = 8,
    OdmitnutyHod = 9,
    Odpocet = 10,
    Faze = 11,
    Tlacitko = 12,
    ChciRozdat = 13,
    Jmeno = 14,
    Sbohem = 15,
    Ohlaseni = 16,
};

// The guest's first message. A hello of another version is read only as far
// as its version: the rest may be laid out otherwise.
struct Ahoj {
    std::uint16_t verze = VERZE;
    std::string kod;     // six digits
    std::string jmeno;

    friend bool operator==(const Ahoj&, const Ahoj&) = default;
};

// The host took the guest.
struct Vitej {
    std::string jmeno;

    friend bool operator==(const Vitej&, const Vitej&) = default;
};

enum class Duvod : std::uint8_t {
    SpatnyKod = 1,
    Plno = 2,
    JinaVerze = 3,
    Pozdeji = 4,   // too many wrong codes from this address: try in a minute
};

// The host turns the guest away and closes. Its layout stays in every
// version, so that a guest of any version understands why.
struct Odmitnuti {
    Duvod duvod = Duvod::SpatnyKod;
    std::uint16_t verze = VERZE;   // the host's

    friend bool operator==(const Odmitnuti&, const Odmitnuti&) = default;
};

struct Ping {
    std::uint16_t cislo = 0;
    friend bool operator==(const Ping&, const Ping&) = default;
};

struct Pong {
    std::uint16_t cislo = 0;
    friend bool operator==(const Pong&, const Pong&) = default;
};

// A new deal, from the host: what the guest's table needs. The piles by
// player (the host's, then the guest's), each pile 1 .. 5 top card first.
// The stock is not sent: each stock card comes as it is turned.
struct Rozdani {
    std::uint16_t hra = 0;
    std::uint8_t dat = 5;   // the countdown's seconds
    game::Stul stul;        // the host's piles in the lower row

    friend bool operator==(const Rozdani& a, const Rozdani& b);
};

// The guest's throw: game::Hod, its player implied.
struct Hod {
    game::Hod hod;
    friend bool operator==(const Hod&, const Hod&) = default;
};

// The host's decision: a card onto the heap.
struct NaHromadu {
    game::NaHromadu r;
    friend bool operator==(const NaHromadu&, const NaHromadu&) = default;
};

// The host refused the guest's throw; its card goes back to its pile.
struct OdmitnutyHod {
    game::Hod hod;
    friend bool operator==(const OdmitnutyHod&, const OdmitnutyHod&) = default;
};

// The countdown to the next stock card shows `zbyva`.
struct Odpocet {
    std::uint16_t hra = 0;
    std::uint8_t zbyva = 0;
    friend bool operator==(const Odpocet&, const Odpocet&) = default;
};

enum class Stadium : std::uint8_t { Pripraveno = 0, Bezi = 1, Pauza = 2, Dohrano = 3 };

// The race's phase as the host set it; with Dohrano the winner.
struct Faze {
    std::uint16_t hra = 0;
    Stadium stadium = Stadium::Pripraveno;
    std::optional<game::Ucastnik> vitez;
    friend bool operator==(const Faze&, const Faze&) = default;
};

// The guest pressed start, stop or continue, seeing the race in `stadium`:
// the host acts only if the race still stands there, so two presses at once
// do not undo each other.
struct Tlacitko {
    std::uint16_t hra = 0;
    Stadium stadium = Stadium::Pripraveno;
    friend bool operator==(const Tlacitko&, const Tlacitko&) = default;
};

// The guest asks for a new deal.
struct ChciRozdat {
    std::uint16_t hra = 0;
    friend bool operator==(const ChciRozdat&, const ChciRozdat&) = default;
};

// The player's name changed.
struct Jmeno {
    std::string jmeno;
    friend bool operator==(const Jmeno&, const Jmeno&) = default;
};

// The host's own throw as it is made, before the referee decides it: the
// guest's table may show it at once (game::Zrcadlo::ohlasen).
struct Ohlaseni {
    game::Hod hod;
    friend bool operator==(const Ohlaseni&, const Ohlaseni&) = default;
};

enum class ProcKonec : std::uint8_t { Odesel = 0, Chyba = 1 };

struct Sbohem {
    ProcKonec proc = ProcKonec::Odesel;
    friend bool operator==(const Sbohem&, const Sbohem&) = default;
};

using Zprava = std::variant<Ahoj, Vitej, Odmitnuti, Ping, Pong, Rozdani, Hod, NaHromadu, OdmitnutyHod, Odpocet,
                            Faze, Tlacitko, ChciRozdat, Jmeno, Sbohem, Ohlaseni>;

Typ typ(const Zprava& z);

// Why bytes are no message.
enum class Vada : std::uint8_t {
    Zadna = 0,
    Prazdna,          // a frame of no bytes
    Dlouha,           // longer than NEJVIC_TELO
    NeznamyTyp,
    Delka,            // too short or too long for its type
    CiziZnacka,       // a hello that is not this game's
    Kod,              // not six digits
    JmenoVadne,       // empty, too long, not UTF-8, or with control characters
    Karta,            // no card code
    Hromadka,         // no pile number
    Hodnota,          // a field out of its range
    TriKarty,         // a deal holding one card more than twice
};

struct Dekodovano {
    std::optional<Zprava> zprava;
    Vada vada = Vada::Zadna;
};

// The frame for a message: length, type and fields. A message that breaks a
// limit itself (a name too long, a pile 0) is the caller's fault: zakoduj
// writes it all the same, and the peer refuses it.
std::vector<std::uint8_t> zakoduj(const Zprava& z);

// One frame's body (type and fields, without the length).
Dekodovano dekoduj(const std::uint8_t* data, std::size_t delka);

// Whether a name may travel: 1 .. NEJVIC_JMENO bytes of UTF-8 without control
// characters.
using game::platneJmeno;
// Whether a code is six decimal digits.
bool platnyKod(std::string_view kod);
// A new code for a hosted game: six digits from the system's random source.
std::string novyKod();

}  // namespace net
