// The settings file's reader and writer on any file and any key: reading
// never fails, a write either stores the value so that it reads back exactly
// or is refused and leaves the file alone, no line the write does not own
// changes, and a key removed no longer reads.
//
// Input: section, key and value (UTF-8, as the game passes them), each ended
// by the byte 0x1F, then the file's own bytes. Fields left out are the
// game's own: section "nastaveni", key "averz", value "Standardní".

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "fuzz.h"
#include "settings/IniSoubor.h"
#include "settings/kodovani.h"
#include "settings/obsah.h"
#include "settings/zaznam.h"

namespace {

using fuzz::over;

const std::string& cesta()
{
    // tmpfs where there is one: every write of the settings file is synced.
    static const std::string c = [] {
        namespace fs = std::filesystem;
        const fs::path slozka = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return (slozka / ("frndal-fuzz-" + std::to_string(::getpid()) + ".dat")).string();
    }();
    static const int uklid = std::atexit([] { std::remove(cesta().c_str()); });
    (void)uklid;
    return c;
}

std::string precti()
{
    std::ifstream f(cesta(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void zapis(std::string_view obsah)
{
    std::ofstream f(cesta(), std::ios::binary | std::ios::trunc);
    f.write(obsah.data(), static_cast<std::streamsize>(obsah.size()));
}

// The lines as the file is read: ended by LF, one CR before it dropped.
std::vector<std::string_view> radky(std::string_view s)
{
    std::vector<std::string_view> v;
    while (!s.empty()) {
        const size_t lf = s.find('\n');
        std::string_view r = s.substr(0, lf);
        s.remove_prefix(lf == std::string_view::npos ? s.size() : lf + 1);
        if (!r.empty() && r.back() == '\r')
            r.remove_suffix(1);
        v.push_back(r);
    }
    return v;
}

// The whole number a value stands for: an optional sign and decimal digits
// within 32 bits, nothing else.
std::optional<int> cislo(std::string_view s)
{
    std::string_view cislice = s;
    if (!cislice.empty() && (cislice.front() == '+' || cislice.front() == '-'))
        cislice.remove_prefix(1);
    if (cislice.empty() || cislice.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    if (s.front() == '+')
        s.remove_prefix(1);
    int n = 0;
    const auto [konec, chyba] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (chyba != std::errc() || konec != s.data() + s.size())
        return std::nullopt;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    std::string_view zbytek(reinterpret_cast<const char*>(data), size);
    std::string pole[3] = {"nastaveni", "averz", "Standardní"};
    for (std::string& p : pole) {
        const size_t konec = zbytek.find('\x1f');
        if (konec == std::string_view::npos)
            break;
        p = zbytek.substr(0, konec);
        zbytek.remove_prefix(konec + 1);
    }
    const std::string& sekce = pole[0];
    const std::string& klic = pole[1];
    const std::string& hodnota = pole[2];
    const std::string obsah(zbytek);
    zapis(obsah);

    // The player's record from any file: read without changing it, sound
    // figures only, and a game saved onto it reads back as that record with
    // the game added.
    {
        IniSoubor ini(cesta());
        const game::Souhrn s = zaznam::nacti(ini);
        over(precti() == obsah, "reading the record changed the file");
        over(s.odehrano >= 0 && s.vyhral >= 0 && s.prohral >= 0 && s.nedohrano >= 0 && s.serie >= 0
                 && s.vyhral + s.prohral == s.odehrano
                 && s.nejdelsiSerie >= s.serie && s.posledni.size() <= game::Souhrn::POSLEDNICH,
             "a figure of the record is not sound");
        const game::Partie hra{400, 250, 15, 2, 60000, 'p'};
        try {
            const game::Souhrn ulozeny = zaznam::uloz(ini, {hra});
            over(zaznam::nacti(ini) == ulozeny, "the stored record does not read back");
            game::Souhrn cekany = s;
            cekany.proved(hra);
            over(ulozeny == cekany, "the stored record is not the record read with the game added");
        } catch (const ChybaZapisu&) {
        }
        zapis(obsah);
    }

    IniSoubor ini(cesta());
    // No value read holds a line feed, so this default is never a value.
    const std::string predtim = ini.ReadString(sekce, klic, "\n");
    ini.ReadInteger(sekce, klic, 5);

    const std::optional<std::string> s = ini::doCp1250(sekce);
    const std::optional<std::string> k = ini::doCp1250(klic);
    const std::optional<std::string> h = ini::doCp1250(hodnota);
    const bool lze = s && k && h && ini::lzeUlozit(*s, *k, *h);
    // Where the name could be in the file at all, the key's old line is the
    // only one the write may replace.
    const bool bylTam = s && k && ini::najdi(obsah, *s, *k).has_value();
    over(bylTam == (predtim != "\n") || !s || !k, "the reader and the writer disagree about the key being there");

    bool zapsano = true;
    try {
        ini.WriteString(sekce, klic, hodnota);
    } catch (const ChybaZapisu&) {
        zapsano = false;
    }
    const std::string potom = precti();
    over(zapsano == lze, "a value that can be stored was refused, or the other way round");
    if (!zapsano) {
        over(potom == obsah, "a refused write changed the file");
        return 0;
    }

    over(ini.ReadString(sekce, klic, "\n") == hodnota, "the written value does not read back");
    const std::optional<int> n = cislo(hodnota);
    over(ini.ReadInteger(sekce, klic, 12345) == (n ? *n : 12345), "the written number does not read back");
    // A key that already read so is not written at all.
    if (predtim == hodnota) {
        over(potom == obsah, "a write that changed nothing rewrote the file");
        return 0;
    }

    // Every line ends in CR LF, the last one too.
    for (size_t i = potom.find('\n'); i != std::string::npos; i = potom.find('\n', i + 1))
        over(i > 0 && potom[i - 1] == '\r', "a line end without CR");
    over(potom.empty() || potom.back() == '\n', "the last line has no end");

    // Before and after agree but for the key's old line, which only a key
    // that was there may lose, and at most three new lines (a blank line, the
    // section header and the key) in one place.
    const std::vector<std::string_view> a = radky(obsah);
    const std::vector<std::string_view> b = radky(potom);
    size_t zacatek = 0;
    while (zacatek < a.size() && zacatek < b.size() && a[zacatek] == b[zacatek])
        ++zacatek;
    size_t konec = 0;
    while (konec < a.size() - zacatek && konec < b.size() - zacatek
           && a[a.size() - 1 - konec] == b[b.size() - 1 - konec])
        ++konec;
    const size_t jenVA = a.size() - zacatek - konec;
    const size_t jenVB = b.size() - zacatek - konec;
    over(jenVA <= 1 && jenVB <= 3 && jenVB >= jenVA, "lines the write does not own changed");
    over(jenVA == 0 || bylTam, "a line changed although the key was not there");
    over(!bylTam || jenVB == jenVA, "a key that was there was added again");
    if (jenVA == 1) {
        const std::string radek = "[" + *s + "]\n" + std::string(a[zacatek]);
        over(ini::najdi(radek, *s, *k).has_value(), "the line replaced was not the key's");
    }

    // Writing the same again changes nothing.
    ini.WriteString(sekce, klic, hodnota);
    over(precti() == potom, "writing the same value twice changed the file");

    // Removed, the key no longer reads, whatever duplicates the section held,
    // and every other key of the section reads as before.
    std::string nazev;
    for (const char c : klic)
        if (c != ' ' && c != '\t')
            nazev += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const std::string jiny = nazev == "dat" ? "averz" : "dat";
    const std::string jinyPred = ini.ReadString(sekce, jiny, "\n");
    ini.zapis(sekce, {{klic, std::nullopt}});
    over(ini.ReadString(sekce, klic, "\n") == "\n", "a removed key still reads");
    over(ini.ReadString(sekce, jiny, "\n") == jinyPred, "removing a key changed another");
    return 0;
}
