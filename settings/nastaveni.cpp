/*
 * Reads the section in one ReadStrings pass, with a line break as the default so that a missing
 * key is told apart from an empty one. It turns the texts into numbers and names with their
 * fallbacks and raises the numbers to their lower limits for a run. It takes the player's name
 * from the file or the account database, and sends a change as one WriteStrings call.
 */
#include "settings/nastaveni.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/jmeno.h"
#include "settings/kodovani.h"
#include "settings/obsah.h"

namespace nastaveni {

namespace {

// No value can hold a line break, so this default marks a missing key.
const std::string CHYBI = "\n";

int cislo(const std::string& hodnota, const Cislo& c)
{
    // A missing key or a text that is no whole number gives the default: "abc" gives 5 for DAT,
    // while "-3" passes as -3.
    return hodnota == CHYBI ? c.vychozi : celeCislo(hodnota).value_or(c.vychozi);
}

}  // namespace

Nastaveni nacti(const IniSoubor& ini, const std::string& chybiJmeno)
{
    // The order of these keys fixes the indices h[0] to h[3] used below.
    const std::vector<std::string> h = ini.ReadStrings(
        SEKCE, {std::string(DAT.klic), std::string(HODIT.klic), std::string(AVERZ), std::string(REVERZ)}, CHYBI);
    Nastaveni n;
    n.dat = cislo(h[0], DAT);
    n.hodit = cislo(h[1], HODIT);
    n.averz = h[2] == CHYBI ? chybiJmeno : h[2];
    n.reverz = h[3] == CHYBI ? chybiJmeno : h[3];
    return n;
}

bool lzeUlozitJmeno(const std::string& jmeno)
{
    const std::optional<std::string> v = ini::doCp1250(jmeno);
    // Checked on the Windows-1250 bytes the file would hold; SEKCE and AVERZ always pass
    // lzeUlozit's name checks, so only line breaks and NULs in the value decide.
    return v && ini::lzeUlozit(SEKCE, AVERZ, *v);
}

Nastaveni priStartu(const IniSoubor& ini)
{
    Nastaveni n = nacti(ini, STANDARDNI);
    // A dat of 0 in the file runs as 1, and a hodit of -5 runs as 0.
    n.dat = std::max(DAT.nejmene, n.dat);
    n.hodit = std::max(HODIT.nejmene, n.hodit);
    return n;
}

std::string vychoziJmeno()
{
    std::vector<char> buf(16384);
    passwd pw{};
    passwd* ucet = nullptr;
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &ucet) == 0 && ucet) {
        // The full name is the first field of the comment.
        const std::string_view komentar = ucet->pw_gecos ? ucet->pw_gecos : "";
        // A comment "Jan Novák,Room 1" gives "Jan Novák"; without a comma the whole field is used.
        const std::string plne = game::upravJmeno(komentar.substr(0, komentar.find(',')));
        if (!plne.empty())
            return plne;
        const std::string login = game::upravJmeno(ucet->pw_name ? ucet->pw_name : "");
        if (!login.empty())
            return login;
    }
    return "Hráč";
}

std::string jmeno(const IniSoubor& ini)
{
    const std::string j = game::upravJmeno(ini.ReadString(SEKCE, std::string(JMENO), ""));
    return j.empty() ? vychoziJmeno() : j;
}

void uloz(IniSoubor& ini, const Zmena& zmena)
{
    std::vector<std::pair<std::string, std::string>> hodnoty;
    if (zmena.dat)
        hodnoty.emplace_back(DAT.klic, std::to_string(*zmena.dat));
    if (zmena.hodit)
        hodnoty.emplace_back(HODIT.klic, std::to_string(*zmena.hodit));
    if (zmena.averz)
        hodnoty.emplace_back(AVERZ, *zmena.averz);
    if (zmena.reverz)
        hodnoty.emplace_back(REVERZ, *zmena.reverz);
    if (zmena.jmeno)
        hodnoty.emplace_back(JMENO, *zmena.jmeno);
    ini.WriteStrings(SEKCE, hodnoty);
}

}  // namespace nastaveni
