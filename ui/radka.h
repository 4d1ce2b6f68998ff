#pragma once
// The command line: race a friend straight from a shortcut, or ask for the
// help and the version without a display. Read before the application object
// is made; the options of Qt itself (one dash: -platform, -display …) are
// left to Qt.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace radka {

enum class Co { Hrat, Hostit, Pripojit, Napoveda, Verze, Chyba };

struct Volby {
    Co co = Co::Hrat;
    std::uint16_t port = 0;   // Hostit: where to listen; Pripojit: the host's port
    std::string adresa;       // Pripojit: the host's name or address (an IPv6 one without brackets)
    std::string kod;          // six digits; empty when a host makes its own
    std::string chyba;        // Chyba: what is wrong, in the player's language

    friend bool operator==(const Volby&, const Volby&) = default;
};

// The command line's texts in the player's language: a text as written
// (Czech) in, its translation out. Empty: as written.
using Preklad = std::function<std::string(const char* text)>;

// The arguments after the program's name.
Volby rozeber(const std::vector<std::string>& argumenty, const Preklad& preklad = {});

// A host's address as typed: a name or an IPv4 address, or an IPv6 one in
// brackets, each with ":PORT" or without (the game's port). With `chyba`,
// what is wrong with it, in the player's language.
struct Cil {
    std::string adresa;   // an IPv6 one without brackets
    std::uint16_t port = 0;
    std::string chyba;
};
Cil cil(const std::string& text, const Preklad& preklad = {});

std::string napoveda(const Preklad& preklad = {});
std::string verze();

// Answers --help, --version and a wrong command line on the terminal (the
// help and the version on standard output, a fault with the help's usage
// line on standard error) and gives the exit code; -1 when the game is to
// start.
int odpovez(const Volby& v, const Preklad& preklad = {});

}  // namespace radka
