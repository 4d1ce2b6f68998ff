#pragma once
// The text of an INI file as the Windows profile functions see it, worked on
// as the file's own bytes. Lines end in LF or CR LF; "[name]" opens a section,
// "key=value" is a setting, and every other line (comments starting with ";",
// junk) is kept but means nothing. Names match without regard to ASCII letter
// case and to blanks around them; the first matching section, and the first
// matching key in it, is the one that counts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ini {

// The value of `klic` in section `sekce`, with the blanks around it dropped
// and then one pair of double or single quotation marks around the whole of
// it; nothing when the key is not there.
std::optional<std::string_view> najdi(std::string_view obsah, std::string_view sekce,
                                      std::string_view klic);
// The same for several keys in one pass, each found as alone.
std::vector<std::optional<std::string_view>> najdi(std::string_view obsah, std::string_view sekce,
                                                   const std::vector<std::string_view>& klice);

// One key's change, in the file's own bytes: its new value, or nothing to
// remove the key.
struct Zmena {
    std::string klic;
    std::optional<std::string> hodnota;
};

// `obsah` with the keys of `zmeny` set or removed in section `sekce`, in one
// pass however many keys change, every line ended in CR LF and every other
// line kept byte for byte. A value is written so that `najdi` gives it back
// (see zapisovanaHodnota). A key that is there keeps its spelling and gets
// its new value in place (the first of the same name; later ones stay, as
// reading never finds them); new keys go after the last setting of their
// section, in the order given; a missing section goes at the end of the
// file, after a blank line when the file does not already end in one. A key
// removed loses every line of its name in the section, so that reading no
// longer finds it; removing a key that is not there changes nothing. Of two
// changes of one key the later counts, in the place of the first.
std::string nastav(std::string_view obsah, std::string_view sekce, const std::vector<Zmena>& zmeny);

// Whether reading `obsah` already gives what it would after `zmeny`: every
// key set holds its value, every key removed is missing. One pass.
bool plati(std::string_view obsah, std::string_view sekce, const std::vector<Zmena>& zmeny);

// Whether a section, key and value can stand in the file so that reading finds
// them again: no line breaks or NULs anywhere, names that are not empty, no
// "=" in the key nor a start that makes its line a comment or a section, no "]"
// in the section name.
bool lzeUlozit(std::string_view sekce, std::string_view klic, std::string_view hodnota);

// The text to write after "key=" so that `najdi` gives back exactly `hodnota`:
// the value itself, or the value in double quotation marks when reading would
// otherwise drop its outer blanks or a pair of quotation marks of its own.
std::string zapisovanaHodnota(std::string_view hodnota);

}  // namespace ini
