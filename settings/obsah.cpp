/*
 * Parses INI text as views into the caller's buffer: kazdyRadek splits lines, rozeber classifies
 * each one, and najdi scans only the first matching section. nastav copies the lines, rewrites or
 * drops the ones of changed keys and inserts new keys and a missing header. plati uses najdi to
 * tell whether a write would change anything. lzeUlozit and zapisovanaHodnota keep what is written
 * readable as the same text, and the views najdi returns live only as long as `obsah`.
 */
#include "settings/obsah.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace ini {

namespace {

// Only space and tab count as blanks; a CR is removed by kazdyRadek, and any other character
// belongs to the name or value.
bool jeMezera(char c) { return c == ' ' || c == '\t'; }

std::string_view orez(std::string_view s)
{
    while (!s.empty() && jeMezera(s.front())) s.remove_prefix(1);
    while (!s.empty() && jeMezera(s.back())) s.remove_suffix(1);
    return s;
}

// Bytes above 0x7F compare as they are, so Windows-1250 "Č" and "č" are different names.
char maleAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool stejneJmeno(std::string_view a, std::string_view b)
{
    a = orez(a);
    b = orez(b);
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (maleAscii(a[i]) != maleAscii(b[i])) return false;
    return true;
}

bool vUvozovkach(std::string_view s)
{
    return s.size() >= 2 && s.front() == s.back() && (s.front() == '"' || s.front() == '\'');
}

struct Radek {
    enum Druh { Jiny, Sekce, Klic } druh = Jiny;
    std::string_view jmeno;    // trimmed
    std::string_view hodnota;  // trimmed and unquoted
};

// A "[" line without "]" is read as a key if it holds "=": "[a=b" gives key "[a" with value "b".
Radek rozeber(std::string_view radek)
{
    std::string_view s = orez(radek);
    if (s.empty() || s.front() == ';') return {};
    if (s.front() == '[') {
        size_t konec = s.find(']');
        if (konec != std::string_view::npos)
            return {Radek::Sekce, orez(s.substr(1, konec - 1)), {}};
    }
    size_t rovnase = s.find('=');
    if (rovnase == std::string_view::npos) return {};
    std::string_view jmeno = orez(s.substr(0, rovnase));
    if (jmeno.empty()) return {};
    std::string_view hodnota = orez(s.substr(rovnase + 1));
    // Only one pair is removed, after trimming: a value of "'x'" reads as x, and one of "''x''"
    // reads as 'x'.
    if (vUvozovkach(hodnota)) hodnota = hodnota.substr(1, hodnota.size() - 2);
    return {Radek::Klic, jmeno, hodnota};
}

// Calls `f` with each line without its end: LF, and a CR before it. A last
// line without an end counts; the empty rest after a final LF does not.
// `f` returns false to stop.
template <class F>
void kazdyRadek(std::string_view obsah, F f)
{
    // "a\r\nb" gives "a" and "b", "\n" gives one empty line, and an empty text calls `f` never.
    while (!obsah.empty()) {
        size_t lf = obsah.find('\n');
        std::string_view radek = obsah.substr(0, lf);
        obsah.remove_prefix(lf == std::string_view::npos ? obsah.size() : lf + 1);
        // Only a CR just before the line end goes; a CR elsewhere stays in the line.
        if (!radek.empty() && radek.back() == '\r') radek.remove_suffix(1);
        if (!f(radek)) return;
    }
}

}  // namespace

std::optional<std::string_view> najdi(std::string_view obsah, std::string_view sekce,
                                      std::string_view klic)
{
    return najdi(obsah, sekce, std::vector<std::string_view>{klic}).front();
}

std::vector<std::optional<std::string_view>> najdi(std::string_view obsah, std::string_view sekce,
                                                   const std::vector<std::string_view>& klice)
{
    std::vector<std::optional<std::string_view>> hodnoty(klice.size());
    bool vSekci = false;
    kazdyRadek(obsah, [&](std::string_view radek) {
        Radek r = rozeber(radek);
        if (r.druh == Radek::Sekce) {
            // Returning false ends the scan at the next header, so a later section of the same
            // name is never read.
            if (vSekci) return false;  // only the first matching section counts
            vSekci = stejneJmeno(r.jmeno, sekce);
        } else if (vSekci && r.druh == Radek::Klic) {
            for (size_t i = 0; i < klice.size(); ++i)
                if (!hodnoty[i] && stejneJmeno(r.jmeno, klice[i])) hodnoty[i] = r.hodnota;
        }
        return true;
    });
    return hodnoty;
}

std::string nastav(std::string_view obsah, std::string_view sekce, const std::vector<Zmena>& zmeny)
{
    // Each key once: the later change of a name in the place of the first.
    struct Klic {
        std::string_view jmeno;   // trimmed
        const Zmena* zmena;
        bool hotovo = false;      // its line was found and set
    };
    std::vector<Klic> klice;
    // Changes a=1, b=2, A=3 give a first entry for "a" carrying A=3, then "b", so the new value
    // lands where a's line is.
    for (const Zmena& z : zmeny) {
        auto stejny = std::find_if(klice.begin(), klice.end(),
                                   [&](const Klic& k) { return stejneJmeno(k.jmeno, z.klic); });
        if (stejny == klice.end())
            klice.push_back({orez(z.klic), &z});
        else
            stejny->zmena = &z;
    }
    auto klicRadku = [&](std::string_view jmeno) -> Klic* {
        for (Klic& k : klice)
            if (stejneJmeno(k.jmeno, jmeno)) return &k;
        return nullptr;
    };

    std::vector<std::string_view> vysledek;
    kazdyRadek(obsah, [&](std::string_view radek) {
        vysledek.push_back(radek);
        return true;
    });

    // The first matching section: its lines after the header are [zacatek, konec).
    std::optional<size_t> zacatek;
    size_t konec = vysledek.size();
    for (size_t i = 0; i < vysledek.size(); ++i) {
        Radek r = rozeber(vysledek[i]);
        if (r.druh != Radek::Sekce) continue;
        // Without a later header the section runs to the end of the text.
        if (zacatek) { konec = i; break; }
        if (stejneJmeno(r.jmeno, sekce)) zacatek = i + 1;
    }

    // The lines rewritten in place live here; the views point into them.
    std::deque<std::string> prepsane;
    std::vector<bool> smazany(vysledek.size(), false);
    size_t zaPoslednim = vysledek.size();   // where new keys go
    if (zacatek) {
        zaPoslednim = *zacatek;  // just after the header when the section has no key yet
        for (size_t i = *zacatek; i < konec; ++i) {
            Radek r = rozeber(vysledek[i]);
            if (r.druh != Radek::Klic) continue;
            // Following the last key line, not the section end, keeps comments and blank lines
            // after the last key below any new keys.
            zaPoslednim = i + 1;
            Klic* k = klicRadku(r.jmeno);
            if (!k) continue;
            // Every line of a removed key is dropped, not only the first, so that no later
            // duplicate becomes the one reading finds.
            if (!k->zmena->hodnota) {
                smazany[i] = true;
            } else if (!k->hotovo) {
                // The line is rebuilt from the trimmed name, so "  Dat = 5" becomes "Dat=7". The
                // deque never moves strings it already holds when it grows, so views stored
                // earlier stay valid.
                prepsane.push_back(std::string(r.jmeno) + '=' + zapisovanaHodnota(*k->zmena->hodnota));
                vysledek[i] = prepsane.back();
                k->hotovo = true;
            }
        }
    }

    // Keys that had no line in the section, in the order they first appear in `zmeny`.
    std::vector<std::string> nove;
    for (const Klic& k : klice)
        if (!k.hotovo && k.zmena->hodnota)
            nove.push_back(std::string(k.jmeno) + '=' + zapisovanaHodnota(*k.zmena->hodnota));
    std::string hlavicka;
    if (!zacatek && !nove.empty()) {
        // "a=1" as the last line gets a blank line before the new header; a last line that is
        // empty or only blanks gets none.
        if (!vysledek.empty() && !orez(vysledek.back()).empty()) {
            vysledek.push_back({});
            smazany.push_back(false);
        }
        hlavicka = '[' + std::string(orez(sekce)) + ']';
        vysledek.push_back(hlavicka);
        smazany.push_back(false);
        zaPoslednim = vysledek.size();
    }

    std::string text;
    size_t delka = 0;
    // Two more bytes per line for the CR LF each one ends in.
    for (std::string_view r : vysledek) delka += r.size() + 2;
    for (const std::string& r : nove) delka += r.size() + 2;
    text.reserve(delka);
    auto pridej = [&text](std::string_view r) {
        text += r;
        text += "\r\n";
    };
    // The loop runs one past the end so that new keys can go last when zaPoslednim equals the line
    // count.
    for (size_t i = 0; i <= vysledek.size(); ++i) {
        if (i == zaPoslednim)
            for (const std::string& r : nove) pridej(r);
        if (i < vysledek.size() && !smazany[i]) pridej(vysledek[i]);
    }
    return text;
}

bool plati(std::string_view obsah, std::string_view sekce, const std::vector<Zmena>& zmeny)
{
    std::vector<std::string_view> klice;
    for (const Zmena& z : zmeny) klice.push_back(z.klic);
    const std::vector<std::optional<std::string_view>> hodnoty = najdi(obsah, sekce, klice);
    for (size_t i = 0; i < zmeny.size(); ++i) {
        // Of two changes of one key the later counts.
        const bool pozdejsi = std::any_of(zmeny.begin() + static_cast<std::ptrdiff_t>(i) + 1, zmeny.end(),
                                          [&](const Zmena& z) { return stejneJmeno(z.klic, zmeny[i].klic); });
        // A removal is met when the key is missing, as nullopt equals nullopt; of a=1 then a=2,
        // only a=2 is compared.
        if (!pozdejsi && hodnoty[i] != zmeny[i].hodnota) return false;
    }
    return true;
}

bool lzeUlozit(std::string_view sekce, std::string_view klic, std::string_view hodnota)
{
    auto bezZlomu = [](std::string_view s) {
        // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
        return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
    };
    if (!bezZlomu(sekce) || !bezZlomu(klic) || !bezZlomu(hodnota)) return false;
    sekce = orez(sekce);
    klic = orez(klic);
    // A "]" would close the header early, and an "=" would split the key line elsewhere.
    if (sekce.empty() || sekce.find(']') != std::string_view::npos) return false;
    if (klic.empty() || klic.find('=') != std::string_view::npos) return false;
    // A key starting with ";" would make its line a comment, and one starting with "[" could make
    // it a header.
    return klic.front() != ';' && klic.front() != '[';
}

std::string zapisovanaHodnota(std::string_view hodnota)
{
    bool okraje = !hodnota.empty() && (jeMezera(hodnota.front()) || jeMezera(hodnota.back()));
    // " x" is written as "\" x\"", and "'q'" as "\"'q'\"", which reading turns back into 'q' by
    // removing the outer pair.
    if (okraje || vUvozovkach(hodnota)) return '"' + std::string(hodnota) + '"';
    return std::string(hodnota);
}

}  // namespace ini
