#include "settings/obsah.h"

#include <vector>

namespace ini {

namespace {

bool jeMezera(char c) { return c == ' ' || c == '\t'; }

std::string_view orez(std::string_view s)
{
    while (!s.empty() && jeMezera(s.front())) s.remove_prefix(1);
    while (!s.empty() && jeMezera(s.back())) s.remove_suffix(1);
    return s;
}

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
    if (vUvozovkach(hodnota)) hodnota = hodnota.substr(1, hodnota.size() - 2);
    return {Radek::Klic, jmeno, hodnota};
}

// The lines without their ends: LF, and a CR before it. A last line without
// an end counts; the empty rest after a final LF does not.
std::vector<std::string_view> radky(std::string_view obsah)
{
    std::vector<std::string_view> vysledek;
    while (!obsah.empty()) {
        size_t lf = obsah.find('\n');
        std::string_view radek = obsah.substr(0, lf);
        obsah.remove_prefix(lf == std::string_view::npos ? obsah.size() : lf + 1);
        if (!radek.empty() && radek.back() == '\r') radek.remove_suffix(1);
        vysledek.push_back(radek);
    }
    return vysledek;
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
    for (std::string_view radek : radky(obsah)) {
        Radek r = rozeber(radek);
        if (r.druh == Radek::Sekce) {
            if (vSekci) break;  // only the first matching section counts
            vSekci = stejneJmeno(r.jmeno, sekce);
        } else if (vSekci && r.druh == Radek::Klic) {
            for (size_t i = 0; i < klice.size(); ++i)
                if (!hodnoty[i] && stejneJmeno(r.jmeno, klice[i])) hodnoty[i] = r.hodnota;
        }
    }
    return hodnoty;
}

std::string nastav(std::string_view obsah, std::string_view sekce, std::string_view klic,
                   std::string_view hodnota)
{
    std::vector<std::string_view> vysledek = radky(obsah);
    std::string novy = std::string(orez(klic)) + '=' + std::string(hodnota);

    // The first matching section: its lines after the header are [zacatek, konec).
    std::optional<size_t> zacatek;
    size_t konec = vysledek.size();
    for (size_t i = 0; i < vysledek.size(); ++i) {
        Radek r = rozeber(vysledek[i]);
        if (r.druh != Radek::Sekce) continue;
        if (zacatek) { konec = i; break; }
        if (stejneJmeno(r.jmeno, sekce)) zacatek = i + 1;
    }

    std::string hlavicka, prepsany;  // the views below point into these
    if (!zacatek) {
        if (!vysledek.empty() && !orez(vysledek.back()).empty()) vysledek.push_back({});
        hlavicka = '[' + std::string(orez(sekce)) + ']';
        vysledek.push_back(hlavicka);
        vysledek.push_back(novy);
    } else {
        size_t zaPoslednim = *zacatek;  // just after the header when the section has no key yet
        bool nahrazeno = false;
        for (size_t i = *zacatek; i < konec && !nahrazeno; ++i) {
            Radek r = rozeber(vysledek[i]);
            if (r.druh != Radek::Klic) continue;
            if (stejneJmeno(r.jmeno, klic)) {
                prepsany = std::string(r.jmeno) + '=' + std::string(hodnota);
                vysledek[i] = prepsany;
                nahrazeno = true;
            }
            zaPoslednim = i + 1;
        }
        if (!nahrazeno)
            vysledek.insert(vysledek.begin() + static_cast<std::ptrdiff_t>(zaPoslednim), novy);
    }

    std::string text;
    size_t delka = 0;
    for (std::string_view r : vysledek) delka += r.size() + 2;
    text.reserve(delka);
    for (std::string_view r : vysledek) {
        text += r;
        text += "\r\n";
    }
    return text;
}

bool lzeUlozit(std::string_view sekce, std::string_view klic, std::string_view hodnota)
{
    auto bezZlomu = [](std::string_view s) {
        return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
    };
    if (!bezZlomu(sekce) || !bezZlomu(klic) || !bezZlomu(hodnota)) return false;
    sekce = orez(sekce);
    klic = orez(klic);
    if (sekce.empty() || sekce.find(']') != std::string_view::npos) return false;
    if (klic.empty() || klic.find('=') != std::string_view::npos) return false;
    return klic.front() != ';' && klic.front() != '[';
}

std::string zapisovanaHodnota(std::string_view hodnota)
{
    bool okraje = !hodnota.empty() && (jeMezera(hodnota.front()) || jeMezera(hodnota.back()));
    if (okraje || vUvozovkach(hodnota)) return '"' + std::string(hodnota) + '"';
    return std::string(hodnota);
}

}  // namespace ini
