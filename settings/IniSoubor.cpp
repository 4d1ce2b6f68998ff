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
    std::vector<std::string> hodnoty(klice.size(), def);
    try {
        std::optional<std::string> s = ini::doCp1250(sekce);
        std::optional<std::string> obsah = s ? ini::precti(soubor_) : std::nullopt;
        if (!obsah) return hodnoty;
        // A key the file cannot hold is not in it.
        std::vector<std::optional<std::string>> k;
        for (const std::string& klic : klice)
            k.push_back(ini::doCp1250(klic));
        std::vector<std::string_view> hledane;
        for (const std::optional<std::string>& klic : k)
            hledane.push_back(klic ? std::string_view(*klic) : std::string_view());
        const std::vector<std::optional<std::string_view>> nalezene = ini::najdi(*obsah, *s, hledane);
        for (std::size_t i = 0; i < klice.size(); ++i)
            if (k[i] && nalezene[i]) hodnoty[i] = ini::zCp1250(*nalezene[i]);
    } catch (...) {
        return std::vector<std::string>(klice.size(), def);
    }
    return hodnoty;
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
    // A name Windows-1250 cannot hold, or one with a line break in it, is
    // refused rather than stored as something else; then nothing is written.
    std::optional<std::string> s = ini::doCp1250(sekce);
    if (!s)
        throw ChybaZapisu("Unable to write to " + soubor_);
    std::vector<std::pair<std::string, std::string>> radky;
    for (const auto& [klic, hodnota] : hodnoty) {
        std::optional<std::string> k = ini::doCp1250(klic);
        std::optional<std::string> h = ini::doCp1250(hodnota);
        if (!k || !h || !ini::lzeUlozit(*s, *k, *h))
            throw ChybaZapisu("Unable to write to " + soubor_);
        radky.emplace_back(*k, ini::zapisovanaHodnota(*h));
    }

    std::optional<std::string> obsah = ini::prectiProZapis(soubor_);
    if (!obsah)
        throw ChybaZapisu("Unable to write to " + soubor_);
    for (const auto& [k, h] : radky)
        *obsah = ini::nastav(*obsah, *s, k, h);
    if (!ini::nahrad(soubor_, *obsah))
        throw ChybaZapisu("Unable to write to " + soubor_);
}
