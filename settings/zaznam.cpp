#include "settings/zaznam.h"

#include <charconv>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zaznam {

namespace {

// A total above this is junk: more games than anyone could play in
// millions of years. Totals count in 64 bits, are written no higher, and
// the win share's hundredfold of it still fits.
constexpr std::int64_t NEJVIC = 999'999'999'999'999;

// A whole number from `od` to `po`, digits only (and a minus for -1).
std::optional<std::int64_t> cislo(std::string_view s, std::int64_t od, std::int64_t po)
{
    std::int64_t n = 0;
    const auto [konec, chyba] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || chyba != std::errc() || konec != s.data() + s.size() || n < od || n > po)
        return std::nullopt;
    return n;
}

std::int64_t soucet(const std::string& hodnota)
{
    return cislo(hodnota, 0, NEJVIC).value_or(0);
}

std::string soucet(std::int64_t n)
{
    return std::to_string(std::min(n, NEJVIC));
}

std::string klicHry(std::size_t n)
{
    return "hra" + std::to_string(n);
}

// The record's keys: the totals, then hra1 .. hra50, then the totals of
// games against people, in the order hodnoty gives them and souhrn takes
// their values.
const std::vector<std::string>& klice()
{
    static const std::vector<std::string> k = [] {
        std::vector<std::string> k{"odehrano", "vyhral", "prohral", "nedohrano", "serie", "nejdelsiSerie", "nejlepsi"};
        for (std::size_t n = 1; n <= game::Souhrn::POSLEDNICH; ++n)
            k.push_back(klicHry(n));
        for (const char* lide : {"lideVyhral", "lideProhral", "lideNedohrano"})
            k.emplace_back(lide);
        return k;
    }();
    return k;
}

// The record the values of klice() give, nothing for a missing key.
game::Souhrn souhrn(const std::vector<std::optional<std::string>>& hodnoty)
{
    std::vector<std::string> h;
    for (const std::optional<std::string>& hodnota : hodnoty)
        h.push_back(hodnota.value_or(""));
    game::Souhrn s;
    s.odehrano = soucet(h[0]);
    s.vyhral = soucet(h[1]);
    s.prohral = soucet(h[2]);
    s.nedohrano = soucet(h[3]);
    // The games finished are those either side won; totals that do not add
    // up take the wins and losses, so the share of wins stays within 100 %.
    if (s.odehrano != s.vyhral + s.prohral)
        s.odehrano = s.vyhral + s.prohral;
    s.serie = soucet(h[4]);
    s.nejdelsiSerie = std::max(s.serie, soucet(h[5]));
    const auto nejlepsi = cislo(h[6], 0, std::numeric_limits<int>::max());
    s.nejlepsi = nejlepsi ? static_cast<int>(*nejlepsi) : -1;
    for (std::size_t n = game::Souhrn::POSLEDNICH; n >= 1; --n)
        if (const auto p = partie(h[6 + n]))
            s.posledni.push_back(*p);
    const std::size_t lide = 7 + game::Souhrn::POSLEDNICH;
    s.lideVyhral = soucet(h[lide]);
    s.lideProhral = soucet(h[lide + 1]);
    s.lideNedohrano = soucet(h[lide + 2]);
    return s;
}

}  // namespace

std::string text(const game::Partie& p)
{
    return std::to_string(p.median) + ';' + std::to_string(p.nejlepsi) + ';' + std::to_string(p.hody) + ';'
         + std::to_string(p.propasene) + ';' + std::to_string(p.ms) + ';' + p.vysledek;
}

std::optional<game::Partie> partie(const std::string& text)
{
    std::vector<std::string_view> pole;
    std::string_view zbytek = text;
    while (pole.size() < 7) {
        const std::size_t strednik = zbytek.find(';');
        pole.push_back(zbytek.substr(0, strednik));
        if (strednik == std::string_view::npos)
            break;
        zbytek.remove_prefix(strednik + 1);
    }
    if (pole.size() != 6 || pole[5].size() != 1 || std::string_view("hpnHPN").find(pole[5][0]) == std::string_view::npos)
        return std::nullopt;
    // Each figure within the range of the type the game keeps it in.
    constexpr std::int64_t INT = std::numeric_limits<int>::max();
    const auto median = cislo(pole[0], -1, INT);
    const auto nejlepsi = cislo(pole[1], -1, INT);
    const auto hody = cislo(pole[2], 0, 15);   // the player holds fifteen cards
    const auto propasene = cislo(pole[3], 0, INT);
    const auto ms = cislo(pole[4], 0, std::numeric_limits<std::int64_t>::max());
    if (!median || !nejlepsi || !hody || !propasene || !ms)
        return std::nullopt;
    // A reaction is timed within the game, and the fastest is no slower than the median.
    if ((*median < 0) != (*nejlepsi < 0) || *median > *ms || *nejlepsi > *median || (*median >= 0 && *hody == 0))
        return std::nullopt;
    game::Partie p;
    p.median = static_cast<int>(*median);
    p.nejlepsi = static_cast<int>(*nejlepsi);
    p.hody = static_cast<int>(*hody);
    p.propasene = static_cast<int>(*propasene);
    p.ms = *ms;
    p.vysledek = pole[5][0];
    return p;
}

game::Souhrn nacti(const IniSoubor& ini)
{
    // One pass over the file for the whole record: start-up must stay quick
    // also on a large file.
    std::vector<std::optional<std::string>> h;
    for (std::string& hodnota : ini.ReadStrings(SEKCE, klice(), ""))
        h.emplace_back(std::move(hodnota));
    return souhrn(h);
}

game::Souhrn uloz(IniSoubor& ini, const std::vector<game::ZmenaZaznamu>& zmeny)
{
    game::Souhrn ulozeny;
    ini.zmen(SEKCE, klice(), [&](const std::vector<std::optional<std::string>>& h) {
        game::Souhrn s = souhrn(h);
        for (const game::ZmenaZaznamu& z : zmeny)
            s.proved(z);
        IniSoubor::Zmeny nove = hodnoty(s);
        // What is written, read as nacti reads it: a total beyond what a read
        // takes is written as the most it takes.
        std::vector<std::optional<std::string>> zapsane;
        for (const auto& [klic, hodnota] : nove)
            zapsane.push_back(hodnota);
        ulozeny = souhrn(zapsane);
        return nove;
    });
    return ulozeny;
}

IniSoubor::Zmeny hodnoty(const game::Souhrn& s)
{
    IniSoubor::Zmeny zmeny{
        {"odehrano", soucet(s.odehrano)},
        {"vyhral", soucet(s.vyhral)},
        {"prohral", soucet(s.prohral)},
        {"nedohrano", soucet(s.nedohrano)},
        {"serie", soucet(s.serie)},
        {"nejdelsiSerie", soucet(s.nejdelsiSerie)},
        {"nejlepsi", std::to_string(s.nejlepsi)},
    };
    std::size_t n = 0;
    for (auto p = s.posledni.rbegin(); p != s.posledni.rend(); ++p)
        zmeny.emplace_back(klicHry(++n), text(*p));
    // A key left from a longer record, as after Vynulovat, goes: it must not
    // bring its game back at the next start, nor stay as an empty line.
    while (++n <= game::Souhrn::POSLEDNICH)
        zmeny.emplace_back(klicHry(n), std::nullopt);
    zmeny.emplace_back("lideVyhral", soucet(s.lideVyhral));
    zmeny.emplace_back("lideProhral", soucet(s.lideProhral));
    zmeny.emplace_back("lideNedohrano", soucet(s.lideNedohrano));
    return zmeny;
}

}  // namespace zaznam
