#pragma once
// The game's settings, section "nastaveni" of the settings file: each key's
// name, default and limits, one read of them all in one pass, and one write
// of a change. The main window alone puts a setting in force
// (TForm1::zmenNastaveni); the windows ask it to.
//
// Which file this is (Frndal.dat in the program folder, or the player's own
// under $XDG_CONFIG_HOME when the game is installed) is decided once at
// start-up by mista::zjisti (cards/mista.h).

#include <optional>
#include <string>
#include <string_view>

#include "settings/IniSoubor.h"

namespace nastaveni {

inline const std::string SEKCE = "nastaveni";

// A whole-number setting: its key, its default, and the range the settings
// dialog keeps it in.
struct Cislo {
    std::string_view klic;
    int vychozi;
    int nejmene;
    int nejvice;
};

// Seconds the heap may stand unchanged before the next stock card. No run
// counts down from less than one: with no second to count, no stock card
// would ever come again.
inline constexpr Cislo DAT{"dat", 5, 1, 10};
// Milliseconds between the computer's looks at the heap.
inline constexpr Cislo HODIT{"hodit", 1000, 0, 5000};

// The face set (a folder of "Averzy") and the card back (a file of
// "Reverzy", without ".bmp"), by name.
inline constexpr std::string_view AVERZ = "averz";
inline constexpr std::string_view REVERZ = "reverz";
// The set and back a first start plays, and start-up's first fallback.
inline const std::string STANDARDNI = "Standardní";

// The player's name, as the other player of a network race sees it.
inline constexpr std::string_view JMENO = "jmeno";

struct Nastaveni {
    int dat = DAT.vychozi;
    int hodit = HODIT.vychozi;
    std::string averz = STANDARDNI;
    std::string reverz = STANDARDNI;

    bool operator==(const Nastaveni&) const = default;
};

// What the file holds. A number that is missing or no whole number gives its
// default; a name that is missing gives `chybiJmeno`, an empty one stays
// empty. Nothing is brought into its limits: the settings dialog shows the
// file's values within its fields' ranges.
Nastaveni nacti(const IniSoubor& ini, const std::string& chybiJmeno);

// Whether the file can hold `jmeno` as the name of a face set or a card
// back, or as the player's: Windows-1250 has every character of it, and it
// holds no line break or NUL. A folder or file of another name may be on
// disk, but choosing it could never be stored.
bool lzeUlozitJmeno(const std::string& jmeno);

// The settings a run starts with: the file's, a missing name "Standardní",
// the countdown no shorter than DAT allows, and no delay below none (the
// computer cannot look sooner than at once; the statistics window compares
// the delay the computer really keeps). A longer delay than the settings
// dialog sets is played as it stands.
Nastaveni priStartu(const IniSoubor& ini);

// The player's name the file holds, made a name (game/jmeno); where it holds
// none, the name of the account: its full name, else its login, else "Hráč".
std::string jmeno(const IniSoubor& ini);
std::string vychoziJmeno();

// Some settings changed; what is not given stays as it is.
struct Zmena {
    std::optional<int> dat = std::nullopt;
    std::optional<int> hodit = std::nullopt;
    std::optional<std::string> averz = std::nullopt;
    std::optional<std::string> reverz = std::nullopt;
    std::optional<std::string> jmeno = std::nullopt;
};

// The whole change in one replacement of the file (keys new to it added in
// the order dat, hodit, averz, reverz, jmeno): all of it is stored, or
// nothing, and ChybaZapisu is thrown as by IniSoubor's writes.
void uloz(IniSoubor& ini, const Zmena& zmena);

}  // namespace nastaveni
