// The settings file through IniSoubor, on small files in a fresh folder per
// test, checked as raw bytes: the file is Windows-1250 with CR LF line ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <random>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/IniSoubor.h"
#include "soubor.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// The section every case reads and writes; other section names in the cases are only neighbours
// that must stay untouched.
const std::string kSekce = "nastaveni";
const std::string kStandardni = "Standardní";  // UTF-8, as the game passes it

// Reading a file that is not there, even in a folder that is not there, must give each default
// back and leave the disk as it was.
TEST_F(SettingsFile, MissingFileGivesDefaultsAndIsNotCreatedByReading)
{
    IniSoubor ini(cesta);
    EXPECT_EQ(ini.FileName(), cesta);
    EXPECT_EQ(ini.ReadInteger(kSekce, "hodit", 1000), 1000);
    EXPECT_EQ(ini.ReadInteger(kSekce, "dat", 5), 5);
    EXPECT_EQ(ini.ReadString(kSekce, "averz", kStandardni), kStandardni);
    EXPECT_EQ(ini.ReadString(kSekce, "reverz", ""), "");
    EXPECT_FALSE(fs::exists(cesta));

    // The folder "nic" is never made, so this read cannot open anything and must still return the
    // default rather than throw.
    IniSoubor vNeexistujiciSlozce((slozka / "nic" / "Frndal.dat").string());
    EXPECT_EQ(vNeexistujiciSlozce.ReadInteger(kSekce, "dat", 5), 5);
}

TEST_F(SettingsFile, IntegerValues)
{
    const int def = 555;
    struct Pripad { std::string hodnota; int cekame; };
    // Each case writes the single line dat=<value> and expects the whole trimmed, unquoted value
    // as a base-10 int, or the default 555. Example: "2147483648" is one past INT_MAX and gives
    // 555, while "-2147483648" fits. That expected value is written as -2147483647 - 1 because the
    // literal 2147483648 does not fit in int before the minus is applied.
    const Pripad pripady[] = {
        {" 42 ", 42},
        {"\t42\t", 42},
        {"-7", -7},
        {"+7", 7},
        {"007", 7},
        {"\"12\"", 12},
        {"'12'", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"abc", def},
        {"", def},
        {"\"\"", def},
        {"12abc", def},       // a whole number or nothing: not the leading digits
        {"1 2", def},
        {"- 5", def},
        {"+-5", def},
        {"5.0", def},
        {"0x10", def},
        {"99999999999", def},
        {"2147483648", def},
        {"-2147483649", def},
    };
    for (const Pripad& p : pripady) {
        zapis("[nastaveni]\r\ndat=" + p.hodnota + "\r\n");
        // The text after << is printed only when the check fails, naming the value that failed.
        EXPECT_EQ(IniSoubor(cesta).ReadInteger(kSekce, "dat", def), p.cekame) << "dat=" << p.hodnota;
    }
}

TEST_F(SettingsFile, TextValues)
{
    const std::string def = "vychozi";
    struct Pripad { std::string soubor; std::string sekce; std::string klic; std::string cekame; };
    // The cases pin down these rules: blanks around key and value are trimmed; one pair of
    // matching outer quotes, double or single, is stripped and keeps inner blanks; an unmatched
    // quote stays as text; only the first '=' splits; names compare without regard to case; a key
    // before any section, or in another section, does not count; the first of duplicate keys or
    // sections wins. The literal "a\x81" "b\x98" is split in two because a hex escape would
    // otherwise take the b as one more hex digit.
    const Pripad pripady[] = {
        {"[nastaveni]\r\naverz=Moje\r\n", "nastaveni", "averz", "Moje"},
        {"[nastaveni]\r\n  averz  =  Moje sada \t\r\n", "nastaveni", "averz", "Moje sada"},
        {"[nastaveni]\r\naverz=\" Moje \"\r\n", "nastaveni", "averz", " Moje "},
        {"[nastaveni]\r\naverz='Moje'\r\n", "nastaveni", "averz", "Moje"},
        {"[nastaveni]\r\naverz=\"\"Moje\"\"\r\n", "nastaveni", "averz", "\"Moje\""},
        {"[nastaveni]\r\naverz=\"Moje\r\n", "nastaveni", "averz", "\"Moje"},
        {"[nastaveni]\r\naverz=\"Moje'\r\n", "nastaveni", "averz", "\"Moje'"},
        {"[nastaveni]\r\naverz=a=b\r\n", "nastaveni", "averz", "a=b"},
        {"[nastaveni]\r\naverz=\r\n", "nastaveni", "averz", ""},
        {"[nastaveni]\r\naverz=   \r\n", "nastaveni", "averz", ""},
        {"[nastaveni]\r\naverz=\"\"\r\n", "nastaveni", "averz", ""},
        {"[nastaveni]\r\nreverz=Moje\r\n", "nastaveni", "averz", def},
        {"[jine]\r\naverz=Moje\r\n[nastaveni]\r\n", "nastaveni", "averz", def},
        {"averz=Moje\r\n[nastaveni]\r\n", "nastaveni", "averz", def},
        {"[NASTAVENI]\r\nAVERZ=Moje\r\n", "nastaveni", "averz", "Moje"},
        {"[nastaveni]\r\naverz=Moje\r\n", "Nastaveni", "AVERZ", "Moje"},
        {"  [ nastaveni ]  ; poznamka\r\naverz=Moje\r\n", "nastaveni", "averz", "Moje"},
        {"[nastaveni]\naverz=Moje\n", "nastaveni", "averz", "Moje"},
        {"[nastaveni]\r\naverz=Moje", "nastaveni", "averz", "Moje"},
        {"[nastaveni]\r\n;averz=Stara\r\naverz=Moje\r\n", "nastaveni", "averz", "Moje"},
        {"[nastaveni]\r\nnesmysl\r\naverz\r\naverz=Moje\r\n", "nastaveni", "averz", "Moje"},
        {"[nastaveni]\r\naverz=Prvni\r\naverz=Druha\r\n", "nastaveni", "averz", "Prvni"},
        {"[nastaveni]\r\n[nastaveni]\r\naverz=Druha\r\n", "nastaveni", "averz", def},
        {"[nastaveni]\r\naverz=Prvni\r\n[nastaveni]\r\naverz=Druha\r\n", "nastaveni", "averz", "Prvni"},
        {"[nastaveni]\r\naverz=Standardn\xED\r\n", "nastaveni", "averz", kStandardni},
        {"[nastaveni]\r\naverz=\x8Alehta \xE8\x9A\xED\xF8\r\n", "nastaveni", "averz", "Šlehta čšíř"},
        {"[nastaveni]\r\naverz=a\x81" "b\x98\r\n", "nastaveni", "averz", "a\uFFFDb\uFFFD"},
    };
    for (const Pripad& p : pripady) {
        zapis(p.soubor);
        // ReadStrings gives one value per key, in the order the keys were asked for, so .at(1) is
        // p.klic's value with one other key before it and one after it.
        EXPECT_EQ(IniSoubor(cesta).ReadString(p.sekce, p.klic, def), p.cekame)
            << testing::PrintToString(p.soubor) << " [" << p.sekce << "] " << p.klic;
        // Read among other keys in one pass, the key comes out the same.
        EXPECT_EQ(IniSoubor(cesta).ReadStrings(p.sekce, {"reverz", p.klic, "hodit"}, def).at(1), p.cekame)
            << testing::PrintToString(p.soubor) << " [" << p.sekce << "] " << p.klic << " among others";
    }
}

TEST_F(SettingsFile, ReadingOddFilesGivesWhatCanBeRead)
{
    // Seed 1 fixes the junk bytes, so a failing run can be repeated on the same file.
    std::mt19937 nahoda(1);
    std::string binarni(4096, '\0');
    for (char& c : binarni) c = static_cast<char>(nahoda());
    // The filler repeats a 14-byte line until the file passes 10 MB, about 714 000 lines, so
    // [nastaveni] only comes after all of them.
    std::string velky = "[jine]\r\n";
    while (velky.size() < 10'000'000) velky += "klic=hodnota\r\n";

    struct Pripad { std::string jmeno; std::string soubor; std::string averz; int dat; };
    // The s suffix makes each NUL case a std::string of the whole literal, where a const char*
    // would end at the first \0. The expectations keep the NUL inside the value a\0b, but dat=7\0
    // is not a whole number, so it reads as the default 5.
    const Pripad pripady[] = {
        {"binary junk before the section", binarni + "\n[nastaveni]\naverz=ok\n", "ok", 5},
        {"binary junk only", binarni, "def", 5},
        {"NUL bytes", "[nastaveni]\r\n\0\0\r\ndat=7\0\r\naverz=a\0b\r\n"s, "a\0b"s, 5},
        {"10 MB", velky + "[nastaveni]\r\ndat=7\r\naverz=ok\r\n", "ok", 7},
        {"1 MB line", "[nastaveni]\r\npoznamka=" + std::string(1 << 20, 'x') + "\r\naverz=ok\r\n", "ok", 5},
        {"1 MB value", "[nastaveni]\r\naverz=" + std::string(1 << 20, 'x') + "\r\n", std::string(1 << 20, 'x'), 5},
    };
    for (const Pripad& p : pripady) {
        zapis(p.soubor);
        IniSoubor ini(cesta);
        EXPECT_EQ(ini.ReadString(kSekce, "averz", "def"), p.averz) << p.jmeno;
        EXPECT_EQ(ini.ReadInteger(kSekce, "dat", 5), p.dat) << p.jmeno;
    }

    // Things that stand in the file's place: nothing to read, and no waiting.
    fs::remove(cesta);
    // A folder standing where the file should be reads as if there were no file.
    fs::create_directory(cesta);
    EXPECT_EQ(IniSoubor(cesta).ReadString(kSekce, "averz", "def"), "def");
    fs::remove(cesta);
    // Opening a FIFO for reading blocks until a writer opens it, so this line only returns if
    // IniSoubor does not wait on such a file.
    ASSERT_EQ(mkfifo(cesta.c_str(), 0644), 0);
    EXPECT_EQ(IniSoubor(cesta).ReadInteger(kSekce, "dat", 5), 5);
}

TEST_F(SettingsFile, FirstStartCreatesTheFileWithTheTwoNames)
{
    IniSoubor ini(cesta);
    // Start-up reads all four, then writes back only the two names.
    ini.ReadInteger(kSekce, "hodit", 1000);
    ini.ReadInteger(kSekce, "dat", 5);
    // Reads alone made no file; this first write creates it, with the section header on its first
    // line and the value in Windows-1250, so the UTF-8 í becomes the single byte \xED.
    ini.WriteString(kSekce, "averz", ini.ReadString(kSekce, "averz", kStandardni));
    EXPECT_EQ(bajty(), "[nastaveni]\r\naverz=Standardn\xED\r\n");
    ini.WriteString(kSekce, "reverz", ini.ReadString(kSekce, "reverz", kStandardni));
    EXPECT_EQ(bajty(), "[nastaveni]\r\naverz=Standardn\xED\r\nreverz=Standardn\xED\r\n");

    // The first confirmed settings dialog adds the two numbers after them.
    ini.WriteInteger(kSekce, "dat", 7);
    ini.WriteInteger(kSekce, "hodit", -250);
    ini.WriteString(kSekce, "averz", "Moje");
    ini.WriteString(kSekce, "reverz", kStandardni);
    // Keys already present are rewritten in their own lines. The new keys dat and hodit go after
    // the last key of the section, in the order they were written.
    EXPECT_EQ(bajty(),
              "[nastaveni]\r\naverz=Moje\r\nreverz=Standardn\xED\r\ndat=7\r\nhodit=-250\r\n");
    // After all these writes the folder holds only the settings file, with no other file left
    // beside it.
    EXPECT_EQ(jmenaVeSlozce(), std::set<std::string>{"Frndal.dat"});

    // Nothing is cached: an edit by hand shows on the next read.
    zapis("[nastaveni]\r\ndat=9\r\n");
    // zapis here is the fixture's raw write, which replaces the file under the open IniSoubor
    // object.
    EXPECT_EQ(ini.ReadInteger(kSekce, "dat", 5), 9);
}

TEST_F(SettingsFile, WritesChangeOnlyTheirOwnLine)
{
    struct Pripad { std::string jmeno; std::string pred; std::string klic; std::string hodnota; std::string po; };
    // Each case starts from the bytes pred, sets one key, and expects exactly po. The whole file
    // comes back with CR LF line ends even where it had LF. The matched line becomes key=value,
    // keeping the key's own spelling and dropping blanks. A missing section is appended after one
    // blank line: "[jine]\r\nx=1" gains "\r\n" to end its last line, then
    // "\r\n[nastaveni]\r\ndat=5\r\n". A file already ending in a blank line gets no second one.
    const Pripad pripady[] = {
        {"empty file", "", "dat", "5", "[nastaveni]\r\ndat=5\r\n"},
        {"key in capitals keeps its spelling",
         "[nastaveni]\r\nHODIT=1000\r\ndat=5\r\n", "hodit", "7",
         "[nastaveni]\r\nHODIT=7\r\ndat=5\r\n"},
        {"section in capitals, blanks around the key",
         "[ NASTAVENI ]\r\n  Dat  =  3  \r\n", "dat", "5",
         "[ NASTAVENI ]\r\nDat=5\r\n"},
        {"comments, junk, other sections and LF lines survive",
         "; Frndal\n[jine]\nx = 1 \njunk \x81\x98 line\n\n[nastaveni]\n averz = \"Star\xE1\" \n;poznamka\n",
         "averz", "Nová",
         "; Frndal\r\n[jine]\r\nx = 1 \r\njunk \x81\x98 line\r\n\r\n[nastaveni]\r\naverz=Nov\xE1\r\n;poznamka\r\n"},
        {"NUL bytes and stray CRs in other lines stay",
         "[a]\r\nx=\0\r\r\n[nastaveni]\r\n"s, "dat", "5",
         "[a]\r\nx=\0\r\r\n[nastaveni]\r\ndat=5\r\n"s},
        {"new key after the last key of its section, other sections follow",
         "[nastaveni]\r\naverz=a\r\n; konec\r\n\r\n[jine]\r\nx=1\r\n", "reverz", "b",
         "[nastaveni]\r\naverz=a\r\nreverz=b\r\n; konec\r\n\r\n[jine]\r\nx=1\r\n"},
        {"new key in a section without keys",
         "[nastaveni]\r\n\r\n[jine]\r\nx=1\r\n", "dat", "5",
         "[nastaveni]\r\ndat=5\r\n\r\n[jine]\r\nx=1\r\n"},
        {"section header as the last line",
         "[jine]\r\n[nastaveni]", "dat", "5",
         "[jine]\r\n[nastaveni]\r\ndat=5\r\n"},
        {"missing section after a blank line, last line without its end",
         "[jine]\r\nx=1", "dat", "5",
         "[jine]\r\nx=1\r\n\r\n[nastaveni]\r\ndat=5\r\n"},
        {"missing section, file already ends in a blank line",
         "[jine]\nx=1\n\n", "dat", "5",
         "[jine]\r\nx=1\r\n\r\n[nastaveni]\r\ndat=5\r\n"},
        {"key of the same name in another section is not touched",
         "[jine]\r\ndat=1\r\n", "dat", "5",
         "[jine]\r\ndat=1\r\n\r\n[nastaveni]\r\ndat=5\r\n"},
        {"commented-out key is not the key; a section without keys gets one after its header",
         "[nastaveni]\r\n;dat=1\r\n", "dat", "5",
         "[nastaveni]\r\ndat=5\r\n;dat=1\r\n"},
        {"the first of two keys is the one rewritten",
         "[nastaveni]\r\ndat=1\r\ndat=2\r\n", "dat", "5",
         "[nastaveni]\r\ndat=5\r\ndat=2\r\n"},
        {"the first of two sections is the one written",
         "[nastaveni]\r\nx=0\r\n[nastaveni]\r\ndat=1\r\n", "dat", "5",
         "[nastaveni]\r\nx=0\r\ndat=5\r\n[nastaveni]\r\ndat=1\r\n"},
        {"empty value", "[nastaveni]\r\naverz=Moje\r\n", "averz", "", "[nastaveni]\r\naverz=\r\n"},
        {"outer blanks are kept by quoting", "", "averz", " Moje ", "[nastaveni]\r\naverz=\" Moje \"\r\n"},
        {"quotes of its own are kept by quoting", "", "averz", "'Moje'", "[nastaveni]\r\naverz=\"'Moje'\"\r\n"},
    };
    for (const Pripad& p : pripady) {
        zapis(p.pred);
        IniSoubor ini(cesta);
        ini.WriteString(kSekce, p.klic, p.hodnota);
        EXPECT_EQ(bajty(), p.po) << p.jmeno;
        // Every written value, including the quoted ones, must read back unchanged through the
        // same object.
        EXPECT_EQ(ini.ReadString(kSekce, p.klic, "def"), p.hodnota) << p.jmeno;
    }
}

// Several keys set and removed in one write: each as alone would set it, and
// a removed key is gone for reading, its lines with it.
TEST_F(SettingsFile, KeysAreSetAndRemovedInOneWrite)
{
    using Z = IniSoubor::Zmeny;
    struct Pripad { std::string jmeno; std::string pred; Z zmeny; std::string po; };
    // Zmeny pairs a key with an optional value: a value sets the key and nullopt removes it.
    // Removal drops every line of that key in the first [nastaveni] only, so hra2=d in the second
    // one stays. When one key is given twice, the later value lands where the first was placed:
    // dat=1, hodit=2, DAT=3 gives dat=3 then hodit=2. Removing the last key leaves the bare
    // header.
    const Pripad pripady[] = {
        {"new and old keys, new ones in the order given",
         "[nastaveni]\r\nhodit=1\r\n; konec\r\n[jine]\r\nx=1\r\n", {{"dat", "5"}, {"hodit", "2"}, {"averz", "a"}},
         "[nastaveni]\r\nhodit=2\r\ndat=5\r\naverz=a\r\n; konec\r\n[jine]\r\nx=1\r\n"},
        {"a key removed, its duplicates too, the same name elsewhere stays",
         "[nastaveni]\r\nhra2=a\r\ndat=1\r\nHRA2 = b\r\n[jine]\r\nhra2=c\r\n[nastaveni]\r\nhra2=d\r\n",
         {{"hra2", std::nullopt}},
         "[nastaveni]\r\ndat=1\r\n[jine]\r\nhra2=c\r\n[nastaveni]\r\nhra2=d\r\n"},
        {"removing what is not there changes nothing",
         "[nastaveni]\r\ndat=1\r\n", {{"hra1", std::nullopt}}, "[nastaveni]\r\ndat=1\r\n"},
        {"nor adds a section", "[jine]\r\nx=1\r\n", {{"hra1", std::nullopt}}, "[jine]\r\nx=1\r\n"},
        {"set and removed together, the last key removed",
         "[nastaveni]\r\ndat=1\r\nhra1=x\r\n\r\n[jine]\r\n", {{"hra1", std::nullopt}, {"hra2", "y"}, {"dat", "2"}},
         "[nastaveni]\r\ndat=2\r\nhra2=y\r\n\r\n[jine]\r\n"},
        {"a missing section with only some keys to set",
         "[jine]\r\nx=1\r\n", {{"a", std::nullopt}, {"b", "2"}}, "[jine]\r\nx=1\r\n\r\n[nastaveni]\r\nb=2\r\n"},
        {"one key twice: the later value in the place of the first",
         "", {{"dat", "1"}, {"hodit", "2"}, {"DAT", "3"}}, "[nastaveni]\r\ndat=3\r\nhodit=2\r\n"},
        {"set, then removed", "[nastaveni]\r\ndat=1\r\n", {{"dat", "2"}, {"dat", std::nullopt}}, "[nastaveni]\r\n"},
    };
    for (const Pripad& p : pripady) {
        zapis(p.pred);
        IniSoubor ini(cesta);
        ini.zapis(kSekce, p.zmeny);
        EXPECT_EQ(bajty(), p.po) << p.jmeno;
    }
    // Removing keys from no file makes none.
    fs::remove(cesta);
    // Removing keys when there is no file must create nothing, not even an empty section.
    IniSoubor(cesta).zapis(kSekce, {{"dat", std::nullopt}});
    EXPECT_FALSE(fs::exists(cesta));
}

// A write that would leave every key reading as it already does replaces
// nothing: start-up writes the names in play at every start, which on a
// large file would otherwise cost a rewrite each time.
TEST_F(SettingsFile, AWriteThatChangesNothingLeavesTheFileAlone)
{
    using Z = IniSoubor::Zmeny;
    struct Pripad { std::string jmeno; std::string obsah; Z zmeny; };
    // Each case's changes, applied in order, leave every key reading as it does already. In "a key
    // set, then set back", for example, 6 and then 5 end where the file already stands.
    const Pripad pripady[] = {
        {"the same values, LF line ends, blanks and quotes",
         "[nastaveni]\n averz = \"Standardn\xED\" \ndat=5\n", {{"averz", kStandardni}, {"dat", "5"}}},
        {"a key removed that is not there", "[nastaveni]\ndat=5\n[statistika]\nhra1=x\n", {{"hra1", std::nullopt}}},
        {"the first of two keys holds the value", "[nastaveni]\ndat=5\ndat=6\n", {{"dat", "5"}}},
        {"a key set, then set back", "[nastaveni]\ndat=5\n", {{"dat", "6"}, {"dat", "5"}}},
    };
    for (const Pripad& p : pripady) {
        zapis(p.obsah);
        struct stat pred {};
        ASSERT_EQ(::stat(cesta.c_str(), &pred), 0);
        IniSoubor(cesta).zapis(kSekce, p.zmeny);
        struct stat po {};
        ASSERT_EQ(::stat(cesta.c_str(), &po), 0);
        // Replacing the file with a new one would give a new inode number, so an equal st_ino
        // together with equal bytes shows the file was not touched.
        EXPECT_EQ(po.st_ino, pred.st_ino) << p.jmeno;
        EXPECT_EQ(bajty(), p.obsah) << p.jmeno;
    }
}

// A change worked out from what the file holds at the moment of writing.
TEST_F(SettingsFile, AChangeGetsTheValuesTheFileHoldsNow)
{
    zapis("[nastaveni]\r\npocet=41\r\nAverz = \"Moje\" \r\n");
    IniSoubor ini(cesta);
    std::vector<std::optional<std::string>> videno;
    // zmen reads the listed keys, passes their current values to the callback, and writes the
    // Zmeny it returns. The key "Averz" with its blanks and quotes reads as "Moje", the absent
    // "nic" as nullopt, and 41 becomes 42 while averz is removed.
    ini.zmen(kSekce, {"pocet", "averz", "nic"}, [&](const std::vector<std::optional<std::string>>& h) {
        videno = h;
        return IniSoubor::Zmeny{{"pocet", std::to_string(std::stoi(*h[0]) + 1)}, {"averz", std::nullopt}};
    });
    EXPECT_EQ(videno, (std::vector<std::optional<std::string>>{"41", "Moje", std::nullopt}));
    EXPECT_EQ(bajty(), "[nastaveni]\r\npocet=42\r\n");

    // No keys to write, or the change gives up: the file stays as it is.
    const auto cas = fs::last_write_time(cesta);
    // An empty Zmeny writes nothing. A callback that throws lets its own exception through and
    // writes nothing either; the unchanged mtime and folder listing confirm the file was neither
    // replaced nor joined by another file.
    ini.zmen(kSekce, {"pocet"}, [](const auto&) { return IniSoubor::Zmeny{}; });
    EXPECT_THROW(ini.zmen(kSekce, {"pocet"}, [](const auto&) -> IniSoubor::Zmeny { throw std::runtime_error("ne"); }),
                 std::runtime_error);
    EXPECT_EQ(bajty(), "[nastaveni]\r\npocet=42\r\n");
    EXPECT_EQ(fs::last_write_time(cesta), cas);
    EXPECT_EQ(jmenaVeSlozce(), std::set<std::string>{"Frndal.dat"});
}

TEST_F(SettingsFile, ValuesComeBackAsWritten)
{
    // These values include outer blanks, lone or paired quotes, and a leading ';' or '[', each of
    // which must survive a write and read back exactly as given.
    const std::string hodnoty[] = {
        kStandardni, "Žluťoučký kůň", "a=b", "", " ", " Moje", "Moje\t", "\"Moje\"", "'", "\"",
        "\"Moje", "Moje\"", "\"\"", "' x '", ";ne", "[ne]",
    };
    IniSoubor ini(cesta);
    for (const std::string& h : hodnoty) {
        ini.WriteString(kSekce, "averz", h);
        EXPECT_EQ(ini.ReadString(kSekce, "averz", "def"), h) << testing::PrintToString(bajty());
    }
    for (int cislo : {0, -1, 5000, 2147483647, -2147483647 - 1}) {
        ini.WriteInteger(kSekce, "hodit", cislo);
        EXPECT_EQ(ini.ReadInteger(kSekce, "hodit", 12345), cislo);
    }
}

// A rewrite keeps the 0640 bits of the file it replaces. A file made new gets 0666 masked by the
// umask: 0666 & ~022 = 0644.
TEST_F(SettingsFile, ReplacingKeepsPermissionBits)
{
    zapis("[nastaveni]\r\ndat=1\r\n");
    fs::permissions(cesta, fs::perms(0640));
    IniSoubor(cesta).WriteInteger(kSekce, "dat", 2);
    EXPECT_EQ(fs::status(cesta).permissions(), fs::perms(0640));

    fs::remove(cesta);
    // The umask is set for this one write and restored at once, so later tests in the process see
    // the old mask.
    mode_t puvodni = umask(022);
    IniSoubor(cesta).WriteInteger(kSekce, "dat", 2);
    umask(puvodni);
    EXPECT_EQ(fs::status(cesta).permissions(), fs::perms(0644));
}

// Lowers the largest file this process may write, so that writing the new
// file fails with EFBIG just as a full disk fails a write with ENOSPC.
class MalyDisk {
public:
    // Lowers only the soft limit rlim_cur, so the destructor may raise it back to the saved value.
    explicit MalyDisk(rlim_t bajtu)
    {
        getrlimit(RLIMIT_FSIZE, &puvodni_);
        // By default SIGXFSZ ends the process when a write passes the limit; ignoring it makes
        // that write fail with EFBIG instead. The old handler is saved so the destructor can put
        // it back.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit mez = puvodni_;
        mez.rlim_cur = bajtu;
        setrlimit(RLIMIT_FSIZE, &mez);
    }
    ~MalyDisk()
    {
        setrlimit(RLIMIT_FSIZE, &puvodni_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit puvodni_ {};
    void (*signal_)(int);
};

// Each case prepares the folder, tries one write, and expects a ChybaZapisu naming the path. The
// file must be unchanged, or still absent, and the folder must hold the same names as before. A
// value the file cannot hold, whether outside Windows-1250, invalid UTF-8 or containing a line
// break, fails in the same way as a refused disk write.
TEST_F(SettingsFile, FailedWriteThrowsAndLeavesEverythingAsItWas)
{
    const std::string obsah = "[nastaveni]\r\naverz=Standardn\xED\r\n";
    struct Pripad {
        std::string jmeno;
        std::function<void()> priprav;
        std::function<void(IniSoubor&)> zapis;
        bool jenBezRoota = false;  // root may write into any folder regardless of its bits
    };
    const std::vector<Pripad> pripady = {
        {"read-only file", [&] { zapis(obsah); fs::permissions(cesta, fs::perms(0444)); },
         [](IniSoubor& ini) { ini.WriteString(kSekce, "averz", "Moje"); }},
        {"read-only file, unchanged value", [&] { zapis(obsah); fs::permissions(cesta, fs::perms(0444)); },
         [](IniSoubor& ini) { ini.WriteString(kSekce, "averz", kStandardni); }},
        {"read-only file, number", [&] { zapis(obsah); fs::permissions(cesta, fs::perms(0400)); },
         [](IniSoubor& ini) { ini.WriteInteger(kSekce, "dat", 5); }},
        {"folder in the file's place", [&] { fs::create_directory(cesta); },
         [](IniSoubor& ini) { ini.WriteString(kSekce, "averz", "Moje"); }},
        {"missing folder", [&] { cesta = (slozka / "nic" / "Frndal.dat").string(); },
         [](IniSoubor& ini) { ini.WriteString(kSekce, "averz", "Moje"); }},
        {"character Windows-1250 lacks", [&] { zapis(obsah); },
         [](IniSoubor& ini) { ini.WriteString(kSekce, "averz", "Karty 中文"); }},
        {"invalid UTF-8", [&] { zapis(obsah); },
         [](IniSoubor& ini) { ini.WriteString(kSekce, "averz", "Moje\xFF"); }},
        {"line break in the value", [&] { zapis(obsah); },
         [](IniSoubor& ini) { ini.WriteString(kSekce, "averz", "Moje\n[jine]"); }},
        {"disk full", [&] { zapis(obsah); },
         [](IniSoubor& ini) {
             // A 64-byte limit against a value of 1000 bytes makes sure the new file passes the
             // limit while it is being written.
             MalyDisk disk(64);
             ini.WriteString(kSekce, "averz", std::string(1000, 'x'));
         }},
        {"read-only folder", [&] { zapis(obsah); fs::permissions(slozka, fs::perms(0555)); },
         [](IniSoubor& ini) { ini.WriteString(kSekce, "averz", "Moje"); }, true},
        {"folder in the lock file's place", [&] { zapis(obsah); fs::create_directory(cesta + ".lock"); },
         [](IniSoubor& ini) { ini.WriteString(kSekce, "averz", "Moje"); }},
        {"removing a key from a read-only file", [&] { zapis(obsah); fs::permissions(cesta, fs::perms(0444)); },
         [](IniSoubor& ini) { ini.zapis(kSekce, {{"averz", std::nullopt}}); }},
        {"a key of the change the file cannot hold", [&] { zapis(obsah); },
         [](IniSoubor& ini) {
             // The first change would fit, but the second cannot be encoded, so the unchanged
             // bytes show that no part of a change is written.
             ini.zmen(kSekce, {"averz"}, [](const auto&) {
                 return IniSoubor::Zmeny{{"dat", "1"}, {"averz", "Karty 中文"}};
             });
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        if (p.jenBezRoota && geteuid() == 0) continue;
        // TearDown then SetUp gives each case a fresh folder and undoes the previous case's chmod.
        // It must run before priprav, because SetUp resets cesta, which the missing-folder case
        // changes.
        TearDown();
        SetUp();
        p.priprav();
        // When a folder stands in the file's place, byl is false, so only the check that no
        // regular file appears applies.
        const bool byl = fs::is_regular_file(cesta);
        const std::string pred = byl ? bajty() : "";
        const auto jmenaPred = jmenaVeSlozce();

        IniSoubor ini(cesta);
        try {
            p.zapis(ini);
            // Reached only when the write returned normally. An exception of another type leaves
            // the test body, and the test then fails.
            ADD_FAILURE() << "no exception";
        } catch (const ChybaZapisu& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + cesta);
        }
        EXPECT_EQ(fs::is_regular_file(cesta), byl);
        if (byl) {
            EXPECT_EQ(bajty(), pred);
        }
        EXPECT_EQ(jmenaVeSlozce(), jmenaPred);  // no temporary file left behind
    }
}

// A settings file that is a symbolic link, or a chain of them, keeps its links:
// the file at the end of the chain is replaced in its own folder, a relative
// link read from the folder the link lies in. A link to nothing gets its file.
TEST_F(SettingsFile, ALinkedFileIsReplacedWhereTheLinkLeadsAndTheLinkStays)
{
    // Each case makes a set of links, optionally the target file, then writes dat=2 through cesta.
    // The target must hold the new bytes, keep its 0640 bits, and each link must still be a link.
    struct Pripad {
        std::string jmeno;
        std::vector<std::pair<std::string, std::string>> odkazy;  // link (below the folder), its text
        std::string cil;                                           // the file, below the folder
        bool existuje;
    };
    const std::string jinde = "jinde/skutecny.dat";
    const std::vector<Pripad> pripady = {
        {"absolute link", {{"Frndal.dat", "@/" + jinde}}, jinde, true},
        {"relative link", {{"Frndal.dat", jinde}}, jinde, true},
        {"chain, the second link relative to its own folder",
         {{"Frndal.dat", "odkazy/dalsi"}, {"odkazy/dalsi", "../" + jinde}}, jinde, true},
        {"link to a missing file", {{"Frndal.dat", "jinde/novy.dat"}}, "jinde/novy.dat", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        TearDown();
        SetUp();
        fs::create_directory(slozka / "jinde");
        fs::create_directory(slozka / "odkazy");
        // Link text starting with '@' is made absolute by putting the folder path in place of the
        // '@', because the folder's name changes on every run.
        for (const auto& [odkaz, text] : p.odkazy)
            fs::create_symlink(text[0] == '@' ? slozka.string() + text.substr(1) : text, slozka / odkaz);
        const fs::path cil = slozka / p.cil;
        if (p.existuje) {
            std::ofstream(cil, std::ios::binary) << "[nastaveni]\r\ndat=1\r\n";
            fs::permissions(cil, fs::perms(0640));
        }

        IniSoubor(cesta).WriteInteger(kSekce, "dat", 2);

        std::ifstream f(cil, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "[nastaveni]\r\ndat=2\r\n");
        if (p.existuje) {
            EXPECT_EQ(fs::status(cil).permissions(), fs::perms(0640));
        }
        // The expected entries, relative to the folder, are both subfolders, the target and every
        // link; any other entry, such as a leftover temporary file, makes the sets differ.
        std::set<std::string> cekane{"jinde", "odkazy", p.cil};
        for (const auto& [odkaz, text] : p.odkazy) {
            EXPECT_TRUE(fs::is_symlink(slozka / odkaz)) << odkaz;
            cekane.insert(odkaz);
        }
        std::set<std::string> vsechna;  // no temporary file left anywhere
        // recursive_directory_iterator does not follow directory links by default, so each link is
        // listed once, as itself.
        for (const auto& e : fs::recursive_directory_iterator(slozka))
            vsechna.insert(e.path().lexically_relative(slozka).string());
        EXPECT_EQ(vsechna, cekane);
    }
}

// Where the end of the chain cannot be written, writing fails as for a plain
// file, and the links and whatever they lead to stay as they were.
TEST_F(SettingsFile, ALinkThatLeadsNowhereWritableThrowsAndStays)
{
    struct Pripad {
        std::string jmeno;
        std::function<void()> priprav;
        bool jenBezRoota = false;
    };
    // Each case leaves the end of the link chain unwritable: a loop that cannot be resolved, a
    // missing folder, a folder, a read-only file, or a read-only folder, which root could still
    // write into.
    const std::vector<Pripad> pripady = {
        {"link to itself", [&] { fs::create_symlink("Frndal.dat", cesta); }},
        {"loop of two", [&] {
             fs::create_symlink("druhy", cesta);
             fs::create_symlink("Frndal.dat", slozka / "druhy");
         }},
        {"link into a missing folder", [&] { fs::create_symlink("nic/Frndal.dat", cesta); }},
        {"link to a folder", [&] {
             fs::create_directory(slozka / "jinde");
             fs::create_symlink("jinde", cesta);
         }},
        {"link to a read-only file", [&] {
             fs::create_directory(slozka / "jinde");
             std::ofstream(slozka / "jinde/ro.dat") << "[nastaveni]\r\n";
             fs::permissions(slozka / "jinde/ro.dat", fs::perms(0444));
             fs::create_symlink("jinde/ro.dat", cesta);
         }},
        {"link into a read-only folder", [&] {
             fs::create_directory(slozka / "jinde");
             std::ofstream(slozka / "jinde/f.dat") << "[nastaveni]\r\n";
             fs::permissions(slozka / "jinde", fs::perms(0555));
             fs::create_symlink("jinde/f.dat", cesta);
         }, true},
    };
    // Every entry below the folder, with what a link says and what a file holds.
    std::function<void(const fs::path&, std::vector<std::string>&)> projdi =
        [&](const fs::path& kde, std::vector<std::string>& v) {
            for (const auto& e : fs::directory_iterator(kde)) {
                // symlink_status looks at the link itself, so a looping link is recorded by its
                // text and never followed.
                const fs::file_status st = fs::symlink_status(e.path());
                std::string radek = e.path().lexically_relative(slozka).string();
                if (fs::is_symlink(st)) {
                    radek += " -> " + fs::read_symlink(e.path()).string();
                } else if (fs::is_regular_file(st)) {
                    std::ifstream f(e.path(), std::ios::binary);
                    radek += ": " + std::string(std::istreambuf_iterator<char>(f), {});
                } else if (fs::is_directory(st)) {
                    projdi(e.path(), v);
                }
                v.push_back(radek);
            }
        };
    auto stav = [&] {
        std::vector<std::string> v;
        projdi(slozka, v);
        // directory_iterator gives no fixed order, so the listing is sorted before two snapshots
        // are compared.
        std::sort(v.begin(), v.end());
        return v;
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        if (p.jenBezRoota && geteuid() == 0) continue;
        TearDown();
        SetUp();
        p.priprav();
        const auto pred = stav();
        // The failed write must leave every link text, file content and entry below the folder
        // exactly as it found them.
        EXPECT_THROW(IniSoubor(cesta).WriteString(kSekce, "averz", "Moje"), ChybaZapisu);
        EXPECT_EQ(stav(), pred);
    }
}

}  // namespace
