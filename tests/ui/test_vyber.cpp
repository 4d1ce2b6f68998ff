// Start-up's choice of face set and back on small program folders.

#include <gtest/gtest.h>

#include <QStringList>

#include "cards/vyber.h"
#include "slozka.h"

namespace {

// One case, shared by the face-set and back tests.
struct Pripad {
    const char* popis;
    QStringList slozky;    // folders to make, below the program folder
    QStringList soubory;   // empty files to make
    // Passed in as the chosen name. After the call it is compared against vysledek, because the
    // choice rewrites the name in place.
    QString zvolene;       // the name read from the settings file
    // Whether the start may go on. Every false case expects a message that ends the program.
    bool ok;
    // The name left afterwards. Where ok is false it stays the chosen name unchanged, e.g. "Chybí"
    // stays "Chybí".
    QString vysledek;
    // The messages in the order the callback received them. The list is empty when the chosen name
    // was found.
    QStringList zpravy;
};

// Folders are made first, then files. "the chosen back" makes no folder yet expects its pictures
// to be found in Reverzy, so the cases rely on soubor making the parent folders it needs.
void priprav(ProgramovaSlozka& p, const Pripad& c)
{
    for (const QString& s : c.slozky)
        p.slozka(s);
    for (const QString& s : c.soubory)
        p.soubor(s);
}

}  // namespace

// Each case builds its own program folder and runs vyber::averzy with that folder as the only
// place to look. The messages are collected through the callback.
TEST(Vyber, FaceSets)
{
    // Expected when there is no Averzy folder at all. zadne is expected when the folder holds no
    // usable set.
    const QString konec = QStringLiteral("Nebyl nalezen adresář s averzy (adresář \"Averzy\" v cestě programu), program bude ukončen.");
    const QString zadne = QStringLiteral("Nebyly nalezeny žádné averzy, program bude ukončen.");
    // %1 is the chosen name and %2 the one taken instead. An empty chosen name gives ("").
    auto nahrazeno = [](const QString& z, const QString& na) {
        return QStringLiteral("Nebyly nalezeny zvolené averzy (\"%1\"), a proto byly zvoleny averzy \"%2\".").arg(z, na);
    };
    // Names match in any case, yet the result keeps the chosen spelling: "Standardní" finds
    // "STANDARDNÍ". The fallback prefers Standardní; otherwise it takes the first folder listed.
    // "Alfa" wins although it was made third, so the order is the listing's and not the order of
    // creation. Files and hidden folders never count, and "../Reverzy" is refused although Reverzy
    // exists.
    const Pripad pripady[] = {
        {"no face folder", {QStringLiteral("Reverzy")}, {}, QStringLiteral("Standardní"), false, QStringLiteral("Standardní"), {konec}},
        {"the chosen set", {QStringLiteral("Averzy/Moje"), QStringLiteral("Averzy/Standardní")}, {}, QStringLiteral("Moje"), true, QStringLiteral("Moje"), {}},
        {"names in any case", {QStringLiteral("AVERZY/STANDARDNÍ")}, {}, QStringLiteral("Standardní"), true, QStringLiteral("Standardní"), {}},
        {"missing set, Standardní there", {QStringLiteral("Averzy/Standardní"), QStringLiteral("Averzy/Jiné")}, {}, QStringLiteral("Chybí"), true,
         QStringLiteral("Standardní"), {nahrazeno(QStringLiteral("Chybí"), QStringLiteral("Standardní"))}},
        {"empty name counts as missing", {QStringLiteral("Averzy/Standardní")}, {}, QString(), true, QStringLiteral("Standardní"),
         {nahrazeno(QString(), QStringLiteral("Standardní"))}},
        {"the first folder listed", {QStringLiteral("Averzy/Čtvrté"), QStringLiteral("Averzy/beta"), QStringLiteral("Averzy/Alfa"), QStringLiteral("Averzy/.skryté")},
         {QStringLiteral("Averzy/aaa.bmp")}, QStringLiteral("Chybí"), true, QStringLiteral("Alfa"), {nahrazeno(QStringLiteral("Chybí"), QStringLiteral("Alfa"))}},
        {"only files", {}, {QStringLiteral("Averzy/2a.bmp")}, QStringLiteral("Standardní"), false, QStringLiteral("Standardní"), {zadne}},
        {"a hidden folder is no set", {QStringLiteral("Averzy/.skryté")}, {}, QStringLiteral(".skryté"), false, QStringLiteral(".skryté"), {zadne}},
        {"a path is no name", {QStringLiteral("Averzy/Standardní"), QStringLiteral("Reverzy")}, {}, QStringLiteral("../Reverzy"), true,
         QStringLiteral("Standardní"), {nahrazeno(QStringLiteral("../Reverzy"), QStringLiteral("Standardní"))}},
        // Chosen, it would show only error cards and be replaced at every start.
        {"a folder whose name the game refuses is passed over", {QStringLiteral("Averzy/a\\b"), QStringLiteral("Averzy/b")}, {},
         QStringLiteral("Chybí"), true, QStringLiteral("b"), {nahrazeno(QStringLiteral("Chybí"), QStringLiteral("b"))}},
        {"only folders the game refuses", {QStringLiteral("Averzy/a\\b")}, {}, QStringLiteral("Chybí"), false, QStringLiteral("Chybí"), {zadne}},
        // Chosen, it could never be stored, and would be told at every start.
        {"folders whose names the settings file cannot hold are passed over",
         {QStringLiteral("Averzy/A ♠"), QStringLiteral("Averzy/A\nb"), QStringLiteral("Averzy/b")}, {}, QStringLiteral("Chybí"), true,
         QStringLiteral("b"), {nahrazeno(QStringLiteral("Chybí"), QStringLiteral("b"))}},
    };
    // A fresh folder per case, so no case sees another's sets.
    for (const Pripad& c : pripady) {
        ProgramovaSlozka p;
        priprav(p, c);
        // A copy, because the case is const and the call rewrites the name.
        QString averz = c.zvolene;
        QStringList zpravy;
        const bool ok = vyber::averzy(QStringList{p.cesta()}, averz, [&](const QString& z) { zpravy << z; });
        EXPECT_EQ(ok, c.ok) << c.popis;
        EXPECT_EQ(averz, c.vysledek) << c.popis;
        // Comparing whole lists checks both the count and the order, so a message given twice
        // fails.
        EXPECT_EQ(zpravy, c.zpravy) << c.popis;
    }
}

TEST(Vyber, Backs)
{
    // The back messages use the singular form, unlike those for face sets.
    const QString konec = QStringLiteral("Nebyl nalezen adresář s reverzy (adresář \"Reverzy\" v cestě programu), program bude ukončen.");
    const QString zadne = QStringLiteral("Nebyly nalezeny žádné reverzy, program bude ukončen.");
    auto nahrazeno = [](const QString& z, const QString& na) {
        return QStringLiteral("Nebyl nalezen zvolený reverz (\"%1\"), a proto byl zvolen reverz \"%2\".").arg(z, na);
    };
    // In "a folder listed first", a folder named "a.bmp" listed before the picture "b.bmp" leaves
    // no back. The case expects false and the "none found" message. "../tajne" is refused as a
    // name although tajne.bmp lies in the program folder.
    const Pripad pripady[] = {
        {"no back folder", {QStringLiteral("Averzy")}, {}, QStringLiteral("Standardní"), false, QStringLiteral("Standardní"), {konec}},
        {"the chosen back", {}, {QStringLiteral("Reverzy/Modrý.bmp"), QStringLiteral("Reverzy/Standardní.bmp")}, QStringLiteral("Modrý"), true,
         QStringLiteral("Modrý"), {}},
        {"names in any case", {}, {QStringLiteral("reverzy/MODRÝ.BMP")}, QStringLiteral("Modrý"), true, QStringLiteral("Modrý"), {}},
        {"missing back, Standardní there", {}, {QStringLiteral("Reverzy/Standardní.bmp")}, QStringLiteral("Chybí"), true, QStringLiteral("Standardní"),
         {nahrazeno(QStringLiteral("Chybí"), QStringLiteral("Standardní"))}},
        {"the first picture, up to its first dot", {}, {QStringLiteral("Reverzy/moje.nove.bmp"), QStringLiteral("Reverzy/zz.bmp"), QStringLiteral("Reverzy/a.txt")},
         QStringLiteral("Chybí"), true, QStringLiteral("moje"), {nahrazeno(QStringLiteral("Chybí"), QStringLiteral("moje"))}},
        {"a folder listed first", {QStringLiteral("Reverzy/a.bmp")}, {QStringLiteral("Reverzy/b.bmp")}, QStringLiteral("Chybí"), false,
         QStringLiteral("Chybí"), {zadne}},
        {"no picture at all", {QStringLiteral("Reverzy")}, {QStringLiteral("Reverzy/x.png")}, QStringLiteral("Chybí"), false, QStringLiteral("Chybí"), {zadne}},
        {"a path is no name", {}, {QStringLiteral("Reverzy/Standardní.bmp"), QStringLiteral("tajne.bmp")}, QStringLiteral("../tajne"), true,
         QStringLiteral("Standardní"), {nahrazeno(QStringLiteral("../tajne"), QStringLiteral("Standardní"))}},
        {"pictures whose names the game refuses are passed over", {},
         {QStringLiteral("Reverzy/.skryty.bmp"), QStringLiteral("Reverzy/a\\b.bmp"), QStringLiteral("Reverzy/c.bmp")}, QStringLiteral("Chybí"), true,
         QStringLiteral("c"), {nahrazeno(QStringLiteral("Chybí"), QStringLiteral("c"))}},
        {"pictures whose names the settings file cannot hold are passed over", {},
         {QStringLiteral("Reverzy/A ♠.bmp"), QStringLiteral("Reverzy/A\nb.bmp"), QStringLiteral("Reverzy/c.bmp")}, QStringLiteral("Chybí"), true,
         QStringLiteral("c"), {nahrazeno(QStringLiteral("Chybí"), QStringLiteral("c"))}},
    };
    for (const Pripad& c : pripady) {
        ProgramovaSlozka p;
        priprav(p, c);
        QString reverz = c.zvolene;
        QStringList zpravy;
        // Same call shape as for faces. The one-element list is the program folder as the only
        // place to look.
        const bool ok = vyber::reverzy(QStringList{p.cesta()}, reverz, [&](const QString& z) { zpravy << z; });
        EXPECT_EQ(ok, c.ok) << c.popis;
        EXPECT_EQ(reverz, c.vysledek) << c.popis;
        EXPECT_EQ(zpravy, c.zpravy) << c.popis;
    }
}

// Start adds nothing to NaSlozce. The test below uses hlaseni, which it does not declare, as the
// count of reports made while starting.
class Start : public NaSlozce {};

// The settings a run starts with, from files a player may leave: the values,
// the messages of the choice of set and back, and their names written back
// so that the messages do not come again.
TEST_F(Start, ValuesReadFromTheSettingsFile)
{
    // The raw bytes of the settings file, the values expected from it, and how many reports the
    // start should make.
    struct Pripad {
        QByteArray soubor;
        // From the cases: a missing or unreadable dat gives 5 and a missing hodit 1000. dat is
        // raised to at least 1 (0 and -4 both give 1). hodit keeps 0 and 9000. Section and key
        // names match in any case, and spaces around "=" are allowed.
        int dat, hodit;
        // One report per name replaced. An empty averz gives one, and two missing names give two.
        int hlaseni;
    };
    const Pripad pripady[] = {
        {"[nastaveni]\r\ndat=7\r\nhodit=250\r\n", 7, 250, 0},
        {"[NASTAVENI]\r\nDAT = 3\r\nHODIT=0\r\n", 3, 0, 0},
        {"[nastaveni]\r\ndat=abc\r\n", 5, 1000, 0},
        {"[nastaveni]\r\ndat=0\r\nhodit=9000\r\n", 1, 9000, 0},   // no countdown below one second
        {"[nastaveni]\r\ndat=-4\r\n", 1, 1000, 0},
        {"[nastaveni]\r\naverz=\r\n", 5, 1000, 1},                  // an empty set name counts as missing
        {"[nastaveni]\r\naverz=Chyb\xED\r\nreverz=Jin\xFD\r\n", 5, 1000, 2},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.soubor.toStdString());
        ProgramovaSlozka slozka;
        // Lays out the folder so the fallback to Standardní can succeed, which the checks at the
        // end expect.
        slozka.standardni();
        slozka.nastaveni(c.soubor);
        const vyber::Start s = zacni(slozka);
        // An ASSERT returns from the whole test, so a refused start also skips the remaining
        // cases.
        ASSERT_TRUE(s.hrat);
        EXPECT_EQ(s.nastaveni.dat, c.dat);
        EXPECT_EQ(s.nastaveni.hodit, c.hodit);
        EXPECT_EQ(hlaseni.size(), c.hlaseni);
        // The names are written back even when the file had no averz or reverz line, e.g. the
        // first case. The í is kept as the same single byte \xED that the file's names use.
        EXPECT_TRUE(slozka.nastaveni().contains("averz=Standardn\xED\r\n"));
        EXPECT_TRUE(slozka.nastaveni().contains("reverz=Standardn\xED\r\n"));
    }
}
