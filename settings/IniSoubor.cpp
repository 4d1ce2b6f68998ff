#include "settings/IniSoubor.h"

#include <charconv>
#include <limits>
#include <optional>

#include "settings/kodovani.h"
#include "settings/obsah.h"
#include "settings/soubor.h"

namespace {

// The value as the file holds it, still in Windows-1250; nothing for a key
// that is not there or a file that cannot be read.
std::optional<std::string> hodnotaVSouboru(const std::string& soubor, const std::string& sekce,
                                           const std::string& klic)
{
    std::optional<std::string> s = ini::doCp1250(sekce);
    std::optional<std::string> k = ini::doCp1250(klic);
    if (!s || !k) return std::nullopt;  // a name the file cannot hold is not in it
    std::optional<std::string> obsah = ini::precti(soubor);
    if (!obsah) return std::nullopt;
    std::optional<std::string_view> hodnota = ini::najdi(*obsah, *s, *k);
    if (!hodnota) return std::nullopt;
    return std::string(*hodnota);
}

// The values of `klice` in section `sekce` of `obsah`, in UTF-8, in one pass;
// nothing for a key that is not there or a name the file cannot hold.
std::vector<std::optional<std::string>> hodnotyKlicu(const std::string& obsah, const std::string& sekce,
                                                     const std::vector<std::string>& klice)
{
    std::vector<std::optional<std::string>> hodnoty(klice.size());
    std::optional<std::string> s = ini::doCp1250(sekce);
    if (!s) return hodnoty;
    std::vector<std::optional<std::string>> k;
    for (const std::string& klic : klice)
        k.push_back(ini::doCp1250(klic));
    std::vector<std::string_view> hledane;
    for (const std::optional<std::string>& klic : k)
        hledane.push_back(klic ? std::string_view(*klic) : std::string_view());
    const std::vector<std::optional<std::string_view>> nalezene = ini::najdi(obsah, *s, hledane);
    for (std::size_t i = 0; i < klice.size(); ++i)
        if (k[i] && nalezene[i]) hodnoty[i] = ini::zCp1250(*nalezene[i]);
    return hodnoty;
}

// What the file is to hold; nothing when it already reads as the changes
// would leave it, so that a write that changes nothing (as start-up's, of
// the names in play, mostly are) costs no rewrite of a large file.
std::optional<std::string> novyObsah(const std::string& obsah, const std::string& sekce,
                                     const std::vector<ini::Zmena>& zmeny)
{
    if (ini::plati(obsah, sekce, zmeny)) return std::nullopt;
    return ini::nastav(obsah, sekce, zmeny);
}

}  // namespace

std::optional<int> celeCislo(std::string_view text)
{
    // Only a whole number counts: "12abc" gives nothing, not 12.
    // from_chars takes no "+", which is a sign like any other here.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int cislo = 0;
    auto [konec, chyba] = std::from_chars(text.data(), text.data() + text.size(), cislo);
    if (text.empty() || chyba != std::errc() || konec != text.data() + text.size()) return std::nullopt;
    return cislo;
}

IniSoubor::IniSoubor(std::string soubor) : soubor_(std::move(soubor)) {}

int IniSoubor::ReadInteger(const std::string& sekce, const std::string& klic, int def) const
{
    try {
        std::optional<std::string> hodnota = hodnotaVSouboru(soubor_, sekce, klic);
        if (!hodnota) return def;
        return celeCislo(*hodnota).value_or(def);
    } catch (...) {
        // Reading never fails the game: out of memory on some huge file is a default too.
        return def;
    }
}

std::string IniSoubor::ReadString(const std::string& sekce, const std::string& klic,
                                  const std::string& def) const
{
    return ReadStrings(sekce, {klic}, def).front();
}

std::vector<std::string> IniSoubor::ReadStrings(const std::string& sekce, const std::vector<std::string>& klice,
                                                const std::string& def) const
{
    try {
        std::optional<std::string> obsah = ini::precti(soubor_);
        if (!obsah) return std::vector<std::string>(klice.size(), def);
        std::vector<std::string> hodnoty;
        for (std::optional<std::string>& h : hodnotyKlicu(*obsah, sekce, klice))
            hodnoty.push_back(h ? std::move(*h) : def);
        return hodnoty;
    } catch (...) {
        return std::vector<std::string>(klice.size(), def);
    }
}

void IniSoubor::WriteInteger(const std::string& sekce, const std::string& klic, int hodnota)
{
    WriteString(sekce, klic, std::to_string(hodnota));
}

void IniSoubor::WriteString(const std::string& sekce, const std::string& klic,
                            const std::string& hodnota)
{
    WriteStrings(sekce, {{klic, hodnota}});
}

void IniSoubor::WriteStrings(const std::string& sekce,
                             const std::vector<std::pair<std::string, std::string>>& hodnoty)
{
    zapis(sekce, Zmeny(hodnoty.begin(), hodnoty.end()));
}

void IniSoubor::zapis(const std::string& sekce, const Zmeny& zmeny)
{
    // Every name and value is checked before the file is read.
    const std::string s = sekceVSouboru(sekce);
    const std::vector<ini::Zmena> z = zmenyVSouboru(s, zmeny);
    prepis([&](const std::string& obsah) { return novyObsah(obsah, s, z); });
}

void IniSoubor::zmen(const std::string& sekce, const std::vector<std::string>& klice,
                     const std::function<Zmeny(const std::vector<std::optional<std::string>>& hodnoty)>& zmena)
{
    const std::string s = sekceVSouboru(sekce);
    prepis([&](const std::string& obsah) -> std::optional<std::string> {
        const Zmeny zmeny = zmena(hodnotyKlicu(obsah, sekce, klice));
        if (zmeny.empty()) return std::nullopt;
        return novyObsah(obsah, s, zmenyVSouboru(s, zmeny));
    });
}

void IniSoubor::uklid() const
{
    ini::uklid(soubor_);
}

std::string IniSoubor::sekceVSouboru(const std::string& sekce) const
{
    // A name Windows-1250 cannot hold is refused rather than stored as
    // something else; lzeUlozit judges the rest with each key.
    std::optional<std::string> s = ini::doCp1250(sekce);
    if (!s) throw ChybaZapisu("Unable to write to " + soubor_);
    return *s;
}

std::vector<ini::Zmena> IniSoubor::zmenyVSouboru(const std::string& sekce, const Zmeny& zmeny) const
{
    std::vector<ini::Zmena> vysledek;
    for (const auto& [klic, hodnota] : zmeny) {
        std::optional<std::string> k = ini::doCp1250(klic);
        std::optional<std::string> h = hodnota ? ini::doCp1250(*hodnota) : std::string();
        if (!k || !h || !ini::lzeUlozit(sekce, *k, *h))
            throw ChybaZapisu("Unable to write to " + soubor_);
        vysledek.push_back({std::move(*k), hodnota ? std::move(h) : std::nullopt});
    }
    return vysledek;
}

void IniSoubor::prepis(const std::function<std::optional<std::string>(const std::string& obsah)>& zmena)
{
    if (!ini::prepis(soubor_, zmena))
        throw ChybaZapisu("Unable to write to " + soubor_);
}
