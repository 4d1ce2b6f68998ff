#pragma once
// The settings file "Frndal.dat": an INI file in Windows-1250 with CR LF line
// ends, read and written key by key. Texts cross this interface in UTF-8.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    // Each write goes to the file at once, replacing it atomically. A failure
    // (a file without write permission, a folder that cannot be written, a
    // full disk) throws ChybaZapisu("Unable to write to " + FileName()) and
    // leaves the old file as it was. So does a text that cannot be stored as it
    // is: a character Windows-1250 lacks, a line break or a NUL. Values whose
    // outer blanks or quotation marks reading would drop are written quoted.
    void WriteInteger(const std::string& sekce, const std::string& klic, int hodnota);
    void WriteString(const std::string& sekce, const std::string& klic,
                     const std::string& hodnota);
    // Several keys of one section in one replacement of the file, by the
    // rules of WriteString: all of them are stored, or none.
    void WriteStrings(const std::string& sekce,
                      const std::vector<std::pair<std::string, std::string>>& hodnoty);

    const std::string& FileName() const { return soubor_; }

private:
    std::string soubor_;
};
