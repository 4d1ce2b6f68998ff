#pragma once
// The settings file "Frndal.dat": an INI file in Windows-1250 with CR LF line
// ends, read and written key by key. Texts cross this interface in UTF-8.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/obsah.h"

class ChybaZapisu : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A whole number as a value of the file states it: an optional sign and
// decimal digits within 32 bits, nothing else; nothing for any other text.
std::optional<int> celeCislo(std::string_view text);

class IniSoubor {
public:
    // No file access happens here: a missing file is no error.
    explicit IniSoubor(std::string soubor);

    // A missing key, an empty value or one that is no whole number (celeCislo)
    // gives `def`: "12abc" gives `def`, not 12. Reads never throw.
    int ReadInteger(const std::string& sekce, const std::string& klic, int def) const;
    // A missing key gives `def`; a key with an empty value gives "".
    std::string ReadString(const std::string& sekce, const std::string& klic,
                           const std::string& def) const;

    // Several keys of one section read in one pass over the file: for each of
    // `klice` its text as ReadString gives it, `def` for a missing key.
    std::vector<std::string> ReadStrings(const std::string& sekce, const std::vector<std::string>& klice,
                                         const std::string& def) const;

    // Each write goes to the file at once, replacing it atomically, and each
    // re-reads the file under a lock that every copy of the game takes for its
    // read–change–write, so that keys another copy wrote in the meantime stay.
    // A failure (a file without write permission, a folder that cannot be
    // written, a full disk, another copy's write holding the lock for longer
    // than any write takes) throws ChybaZapisu("Unable to write to " +
    // FileName()) and leaves the old file as it was. So does a text that
    // cannot be stored as it is: a character Windows-1250 lacks, a line break
    // or a NUL. Values whose outer blanks or quotation marks reading would
    // drop are written quoted. A write after which every key would read as it
    // already does leaves the file untouched.
    void WriteInteger(const std::string& sekce, const std::string& klic, int hodnota);
    void WriteString(const std::string& sekce, const std::string& klic,
                     const std::string& hodnota);
    // Several keys of one section in one replacement of the file, by the
    // rules of WriteString: all of them are stored, or none.
    void WriteStrings(const std::string& sekce,
                      const std::vector<std::pair<std::string, std::string>>& hodnoty);

    // Keys with their new values, or with nothing to remove the key (every
    // line of its name in the section goes, so that reading no longer finds
    // it; a key that is not there is no error).
    using Zmeny = std::vector<std::pair<std::string, std::optional<std::string>>>;
    // Several keys of one section set or removed in one replacement of the
    // file, by the rules of WriteString: all of it is done, or none.
    void zapis(const std::string& sekce, const Zmeny& zmeny);
    // A change that depends on what the file holds now: under the lock, the
    // file is read again, `zmena` gets the values of `klice` in section
    // `sekce` as ReadStrings finds them (nothing for a missing key), and the
    // keys it gives are written as by zapis, before any other copy may write.
    // Giving no keys writes nothing. An exception thrown by `zmena` passes
    // through, nothing written.
    void zmen(const std::string& sekce, const std::vector<std::string>& klice,
              const std::function<Zmeny(const std::vector<std::optional<std::string>>& hodnoty)>& zmena);

    // Removes what writes killed in the middle left beside the file: the
    // temporary files of processes that have ended (see ini::uklid). For
    // start-up: nothing waits, and nothing is done while another copy writes.
    void uklid() const;

    const std::string& FileName() const { return soubor_; }

private:
    std::string sekceVSouboru(const std::string& sekce) const;
    std::vector<ini::Zmena> zmenyVSouboru(const std::string& sekce, const Zmeny& zmeny) const;
    void prepis(const std::function<std::optional<std::string>(const std::string& obsah)>& zmena);

    std::string soubor_;
};
