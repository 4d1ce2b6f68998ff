#include "settings/kodovani.h"

#include <cerrno>
#include <iconv.h>

namespace ini {

namespace {

constexpr const char* kCp1250 = "WINDOWS-1250";
constexpr std::string_view kNahradni = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

class Prevod {
public:
    Prevod(const char* do_, const char* z) : cd_(iconv_open(do_, z)) {}
    ~Prevod() { if (ok()) iconv_close(cd_); }
    Prevod(const Prevod&) = delete;
    Prevod& operator=(const Prevod&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of `vstup` into `vystup`. Stops at the first byte that
    // cannot be converted and returns how many bytes of `vstup` were used.
    size_t preved(std::string_view vstup, std::string& vystup)
    {
        // iconv's interface is not const-correct; it never writes the input.
        char* in = const_cast<char*>(vstup.data());
        size_t zbyva = vstup.size();
        char buf[4096];
        while (zbyva > 0) {
            char* out = buf;
            size_t misto = sizeof buf;
            size_t r = iconv(cd_, &in, &zbyva, &out, &misto);
            vystup.append(buf, static_cast<size_t>(out - buf));
            if (r == static_cast<size_t>(-1) && errno != E2BIG) break;
        }
        return vstup.size() - zbyva;
    }

private:
    iconv_t cd_;
};

}  // namespace

std::optional<std::string> doCp1250(std::string_view utf8)
{
    Prevod prevod(kCp1250, "UTF-8");
    if (!prevod.ok()) return std::nullopt;
    std::string vysledek;
    vysledek.reserve(utf8.size());
    if (prevod.preved(utf8, vysledek) != utf8.size()) return std::nullopt;
    return vysledek;
}

std::string zCp1250(std::string_view cp1250)
{
    std::string vysledek;
    vysledek.reserve(cp1250.size());
    Prevod prevod("UTF-8", kCp1250);
    while (!cp1250.empty()) {
        size_t hotovo = prevod.ok() ? prevod.preved(cp1250, vysledek) : 0;
        cp1250.remove_prefix(hotovo);
        if (cp1250.empty()) break;
        // Without iconv at all, plain ASCII still comes through.
        if (!prevod.ok() && static_cast<unsigned char>(cp1250.front()) < 0x80)
            vysledek += cp1250.front();
        else
            vysledek += kNahradni;
        cp1250.remove_prefix(1);
    }
    return vysledek;
}

}  // namespace ini
