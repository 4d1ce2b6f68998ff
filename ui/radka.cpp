/*
 * Reads the command line into Volby before Qt's application object exists. rozeber walks the
 * arguments and uses cil to split a --join target into host and port; odpovez then prints the
 * help, the version or a fault and gives the exit code, or -1 when the game should start. Every
 * text is stored in Czech and passed through the Preklad it is given; with an empty Preklad the
 * Czech is printed.
 */
#include "ui/radka.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <set>

#include <QtGlobal>

#include "net/zprava.h"

namespace radka {

namespace {

// The texts of the command line, in one place, as written (Czech); marked
// for Qt's translation tools, which find them in the context "radka".
constexpr const char* POUZITI = QT_TRANSLATE_NOOP("radka",
    "Použití: frndal [--host [PORT] [--code NNNNNN] | --join ADRESA[:PORT] --code NNNNNN]\n");
constexpr const char* NAPOVEDA = QT_TRANSLATE_NOOP("radka",
    "Frndal – karetní hra, ve které jde především o postřeh a rychlost.\n"
    "\n"
    "Bez voleb se hraje proti počítači.\n"
    "\n"
    "  --host [PORT]            založí hru pro kamaráda na jiném počítači: hra čeká\n"
    "                           na jeho připojení na portu PORT (jinak 47474)\n"
    "  --code NNNNNN            s --host: šestimístný kód, který kamarád zadá\n"
    "                           (jinak si hra kód vymyslí a ukáže ho)\n"
    "  --join ADRESA[:PORT]     připojí se ke hře kamaráda; ADRESA je jméno nebo\n"
    "                           adresa jeho počítače, adresu IPv6 pište v hranatých\n"
    "                           závorkách ([::1]:47474)\n"
    "  --code NNNNNN            s --join: kód, který ukazuje kamarádova hra\n"
    "  --help                   vypíše tuto nápovědu\n"
    "  --version                vypíše verzi hry\n");

// The faults, %s standing for the argument at fault.
constexpr const char* DVAKRAT = QT_TRANSLATE_NOOP("radka", "Volba %s je uvedena dvakrát.");
constexpr const char* SPATNY_PORT = QT_TRANSLATE_NOOP("radka", "Port musí být číslo od 1 do 65535, ne „%s“.");
constexpr const char* ZA_JOIN = QT_TRANSLATE_NOOP("radka", "Za --join patří adresa počítače, ke kterému se chcete připojit.");
constexpr const char* ZAVORKA = QT_TRANSLATE_NOOP("radka", "V adrese „%s“ chybí závorka ].");
constexpr const char* IPV6 = QT_TRANSLATE_NOOP("radka", "Adresu IPv6 pište v hranatých závorkách, například [::1]:47474.");
constexpr const char* ADRESA = QT_TRANSLATE_NOOP("radka", "„%s“ není jméno ani adresa počítače.");
constexpr const char* ZA_CODE = QT_TRANSLATE_NOOP("radka", "Za --code patří šestimístný kód, například --code 123456.");
constexpr const char* NEZNAMA = QT_TRANSLATE_NOOP("radka", "Neznámá volba „%s“.");
constexpr const char* OBOJI = QT_TRANSLATE_NOOP("radka", "Hru nelze založit a zároveň se připojit: zvolte --host, nebo --join.");
constexpr const char* BEZ_KODU = QT_TRANSLATE_NOOP("radka", "Pro připojení je potřeba kód, který ukazuje kamarádova hra: --code NNNNNN.");
constexpr const char* KOD_SAM = QT_TRANSLATE_NOOP("radka", "Volba --code patří k --host nebo --join.");
constexpr const char* VICE = QT_TRANSLATE_NOOP("radka", "Více řekne frndal --help.\n");

// Qt's own options that take a value in the next argument.
const std::set<std::string> QT_S_HODNOTOU = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
    "-qwindowtitle", "-display", "-geometry", "-style", "-stylesheet", "-session", "-title", "-name",
};

// A Volby with only its kind set; every other field keeps its default.
Volby jen(Co co)
{
    Volby v;
    v.co = co;
    return v;
}

std::string preloz(const Preklad& preklad, const char* text)
{
    return preklad ? preklad(text) : std::string(text);
}

// Translates first, then puts `co` in place of the first "%s", so a translation has to keep the
// "%s". For NEZNAMA and "foo" the result is "Neznámá volba „foo“.". A text without "%s" ignores
// `co`.
Volby chyba(const Preklad& preklad, const char* text, const std::string& co = {})
{
    Volby v = jen(Co::Chyba);
    v.chyba = preloz(preklad, text);
    if (const std::size_t s = v.chyba.find("%s"); s != std::string::npos)
        v.chyba.replace(s, 2, co);
    return v;
}

// Accepts only decimal digits that fill the whole string: "80x" fails because parsing stops before
// the end, "+80" and " 80" fail at once, "0" and "65536" fail the range, and a figure too big for
// unsigned fails through the error code.
bool cislo(const std::string& s, std::uint16_t& port)
{
    unsigned n = 0;
    const auto [konec, ch] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ch != std::errc() || konec != s.data() + s.size() || s.empty() || n == 0 || n > 65535)
        return false;
    port = static_cast<std::uint16_t>(n);
    return true;
}

// A host's name or address as the resolver takes it: letters, digits, dots,
// hyphens and the colons of IPv6 only, so that it can never be read as an
// option or a path.
bool platnaAdresa(const std::string& a, bool ipv6)
{
    // 253 characters is the longest a DNS name may be. A leading '-' could be read as an option;
    // '%' is allowed only for an IPv6 zone.
    if (a.empty() || a.size() > 253 || a.front() == '-' || a.front() == '.')
        return false;
    return std::all_of(a.begin(), a.end(), [ipv6](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'
               || (ipv6 && (c == ':' || c == '%'));
    });
}

}  // namespace

Cil cil(const std::string& text, const Preklad& preklad)
{
    Cil c;
    // Gives a copy of `c` with its fault set. The port may already have changed, so callers look
    // at `chyba` first.
    const auto vada = [&c, &preklad](const char* t, const std::string& co = {}) {
        c.chyba = chyba(preklad, t, co).chyba;
        return c;
    };
    std::string adresa = text;
    c.port = net::PORT;
    bool ipv6 = false;
    // A bracketed IPv6 address: "[::1]:47474" gives "::1" and port 47474, while "[::1]" alone
    // keeps net::PORT.
    if (!adresa.empty() && adresa.front() == '[') {
        const std::size_t z = adresa.find(']');
        if (z == std::string::npos)
            return vada(ZAVORKA, adresa);
        const std::string zbytek = adresa.substr(z + 1);
        if (!zbytek.empty() && (zbytek[0] != ':' || !cislo(zbytek.substr(1), c.port)))
            return vada(SPATNY_PORT, zbytek.substr(zbytek.empty() ? 0 : 1));
        adresa = adresa.substr(1, z - 1);
        ipv6 = true;
    } else if (const std::size_t d = adresa.find(':'); d != std::string::npos) {
        if (adresa.find(':', d + 1) != std::string::npos)
            return vada(IPV6);
        if (!cislo(adresa.substr(d + 1), c.port))
            return vada(SPATNY_PORT, adresa.substr(d + 1));
        adresa.resize(d);
    }
    if (!platnaAdresa(adresa, ipv6))
        return vada(ADRESA, text);
    c.adresa = adresa;
    return c;
}

// Arguments are handled in order, and the first fault ends the parse: "--host 0 --help" reports
// the port, but "--help --host 0" prints the help.
Volby rozeber(const std::vector<std::string>& argumenty, const Preklad& preklad)
{
    Volby v;
    bool host = false, pripojit = false, kod = false;
    for (std::size_t i = 0; i < argumenty.size(); ++i) {
        const std::string& a = argumenty[i];
        const bool dalsi = i + 1 < argumenty.size();
        if (a == "--help" || a == "-h")
            return jen(Co::Napoveda);
        if (a == "--version")
            return jen(Co::Verze);
        if (a == "--host") {
            if (host)
                return chyba(preklad, DVAKRAT, a);
            host = true;
            v.port = net::PORT;
            // The port after --host is optional. The next argument is taken as a port only when it
            // does not start with '-', so "--host --code 123456" keeps net::PORT, while "--host
            // abc" is a fault.
            if (dalsi && !argumenty[i + 1].empty() && argumenty[i + 1][0] != '-') {
                if (!cislo(argumenty[++i], v.port))
                    return chyba(preklad, SPATNY_PORT, argumenty[i]);
            }
        } else if (a == "--join") {
            if (pripojit)
                return chyba(preklad, DVAKRAT, a);
            if (!dalsi)
                return chyba(preklad, ZA_JOIN);
            pripojit = true;
            const Cil c = cil(argumenty[++i], preklad);
            if (!c.chyba.empty()) {
                Volby vada = jen(Co::Chyba);
                vada.chyba = c.chyba;
                return vada;
            }
            v.adresa = c.adresa;
            v.port = c.port;
        } else if (a == "--code") {
            if (kod)
                return chyba(preklad, DVAKRAT, a);
            // The code's format is judged by net::platnyKod. The message names no argument,
            // because it may be missing.
            if (!dalsi || !net::platnyKod(argumenty[i + 1]))
                return chyba(preklad, ZA_CODE);
            kod = true;
            v.kod = argumenty[++i];
        } else if (a.size() > 1 && a[0] == '-' && a[1] != '-') {
            // Qt's own, left for it.
            if (QT_S_HODNOTOU.count(a) && dalsi)
                ++i;
        } else {
            // Reached by bare words, double-dash options not listed above, and a lone "-".
            // Single-dash options are left to Qt, which is given its argv whole; those in
            // QT_S_HODNOTOU also skip their value, so "-style fusion" does not make "fusion"
            // unknown.
            return chyba(preklad, NEZNAMA, a);
        }
    }
    // The rules between options are checked only after the loop, so they hold whatever order the
    // options came in.
    if (host && pripojit)
        return chyba(preklad, OBOJI);
    if (pripojit && !kod)
        return chyba(preklad, BEZ_KODU);
    if (kod && !host && !pripojit)
        return chyba(preklad, KOD_SAM);
    v.co = host ? Co::Hostit : pripojit ? Co::Pripojit : Co::Hrat;
    // A plain start carries port 0, even after a --code fault could not occur.
    if (v.co == Co::Hrat)
        v.port = 0;
    return v;
}

std::string napoveda(const Preklad& preklad)
{
    return preloz(preklad, POUZITI) + "\n" + preloz(preklad, NAPOVEDA);
}

std::string verze()
{
    return std::string("Frndal ") + FRNDAL_VERZE + "\n";
}

// 0 after the help or the version, 2 after a fault, -1 to go on and start the game.
int odpovez(const Volby& v, const Preklad& preklad)
{
    switch (v.co) {
    case Co::Napoveda:
        std::fputs(napoveda(preklad).c_str(), stdout);
        return 0;
    case Co::Verze:
        std::fputs(verze().c_str(), stdout);
        return 0;
    case Co::Chyba:
        // The fault, then the usage line and a pointer to --help, all on stderr.
        std::fprintf(stderr, "frndal: %s\n%s%s", v.chyba.c_str(), preloz(preklad, POUZITI).c_str(),
                     preloz(preklad, VICE).c_str());
        return 2;
    default:
        return -1;
    }
}

}  // namespace radka
