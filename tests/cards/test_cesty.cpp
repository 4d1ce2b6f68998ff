/*
 * Checks the cesty functions on real files in temporary folders. vypis should order a folder's
 * entries by each character's simple upper case compared by code point, break ties by the exact
 * name, and flag folders through links. najdi should resolve a path part by part regardless of
 * case, with an exact name winning. jeJmeno and depr are checked on single names.
 */
#include "cards/cesty.h"
#include "pomoc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Makes an empty file in a folder that must already exist; a failed ASSERT returns only from this
// helper, not from the calling test.
void soubor(const QString& cesta)
{
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << cesta.toStdString();
}

QStringList jmena(const QList<cesty::Polozka>& polozky)
{
    QStringList v;
    for (const auto& p : polozky)
        v << p.jmeno;
    return v;
}

TEST(Vypis, OrdersByUpperCaseCodePointsThenExactName)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    // U+FF21 sorts below U+1F600 by code point, above it by UTF-16 unit.
    for (const QString& n : {QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("Č"),
                             QStringLiteral("z"), QStringLiteral(".hidden"), QStringLiteral("a"),
                             QStringLiteral("\U0001F600"), QStringLiteral("\uFF21")})
        soubor(d.filePath(n));

    // Traced: ".hidden" leads because '.' is below every letter; "A" and "a" share the upper case
    // A, and the exact name puts U+0041 first; "Č" (U+010C) follows "Z"; U+FF21 precedes U+1F600,
    // which a UTF-16 comparison would reverse because U+1F600 starts with the unit U+D83D.
    EXPECT_EQ(jmena(cesty::vypis(d.path())),
              (QStringList{".hidden", "A", "a", "b", "z", "Č", "\uFF21", "\U0001F600"}));
}

TEST(Vypis, ComparesBySimpleUpperCaseOfEachCharacter)
{
    // Each character is compared by its own upper-case letter, one code point
    // for one: "ß" stays U+00DF (after "Z"), not "SS"; "ŉ" stays U+0149, not
    // "ʼN". Letters beyond U+FFFF map too (Deseret "𐐨" to "𐐀").
    struct Pripad {
        std::vector<const char*> poradi;   // the names, in listing order
    };
    // For example "Ǆ", "ǅ" and "ǆ" all upper-case to U+01C4, so they fall back to their exact
    // order, while "ǈ" upper-cases to U+01C7 and comes after them; "𐐀" and "𐐨" both compare as
    // U+10400, ahead of "𐐁" at U+10401.
    const Pripad pripady[] = {
        {{"sr", "SS", "ST", "Z", "ß", "Č"}},
        {{"N", "O", "ŉ", "Ő"}},
        {{"Ǆ", "ǅ", "ǆ", "ǈ"}},
        {{"\U00010400", "\U00010428", "\U00010401"}},
        {{"a\uFF21x", "a\U00010428", "a\U00010401"}},
    };
    for (const auto& p : pripady) {
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        QStringList cekane;
        for (const char* n : p.poradi)
            cekane << QString::fromUtf8(n);
        // The files are made in reverse listing order, so a listing that only kept creation order
        // would fail.
        for (auto it = cekane.crbegin(); it != cekane.crend(); ++it)
            soubor(d.filePath(*it));
        EXPECT_EQ(jmena(cesty::vypis(d.path())), cekane);
    }
}

TEST(Vypis, FolderFlagFollowsLinksAndSurvivesBrokenOnes)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    ASSERT_TRUE(QDir(d.path()).mkdir("Sada"));
    soubor(d.filePath("soubor.bmp"));
    // A link to a folder counts as a folder; the dangling link and the two links pointing at each
    // other resolve to nothing, so they must be listed as plain entries rather than break the
    // listing.
    ASSERT_TRUE(QFile::link(d.filePath("Sada"), d.filePath("odkaz")));
    ASSERT_TRUE(QFile::link(d.filePath("nikde"), d.filePath("visi")));
    ASSERT_TRUE(QFile::link(d.filePath("smycka2"), d.filePath("smycka1")));
    ASSERT_TRUE(QFile::link(d.filePath("smycka1"), d.filePath("smycka2")));

    const auto polozky = cesty::vypis(d.path());
    ASSERT_EQ(jmena(polozky),
              (QStringList{"odkaz", "Sada", "smycka1", "smycka2", "soubor.bmp", "visi"}));
    const std::vector<bool> slozky{true, true, false, false, false, false};
    for (size_t i = 0; i < slozky.size(); ++i)
        EXPECT_EQ(polozky[qsizetype(i)].slozka, slozky[i]) << polozky[qsizetype(i)].jmeno.toStdString();
}

TEST(Vypis, MissingFolderListsNothing)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    EXPECT_TRUE(cesty::vypis(d.filePath("nic")).isEmpty());
    soubor(d.filePath("soubor"));
    EXPECT_TRUE(cesty::vypis(d.filePath("soubor")).isEmpty());
}

class Najdi : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(d.isValid());
        QDir k(d.path());
        ASSERT_TRUE(k.mkpath("AVERZY/Standardní"));
        soubor(d.filePath("AVERZY/Standardní/2a.bmp"));
        ASSERT_TRUE(k.mkpath("Reverzy"));
        soubor(d.filePath("Reverzy/Modrý.bmp"));
        // "Both" comes first in the listing, so only an exact-name rule picks "both".
        ASSERT_TRUE(k.mkpath("Both"));
        ASSERT_TRUE(k.mkpath("both"));
        // The trailing slash lets each expected path be written as cesta followed by the relative
        // path najdi should give.
        cesta = d.path() + "/";
    }

    QTemporaryDir d;
    QString cesta;
};

TEST_F(Najdi, ResolvesEachPartWithoutRegardToCase)
{
    struct Pripad {
        const char* hledano;
        const char* nalezeno;
    };
    // Traced: "BOTH" has no exact match, so the first case match in the listing, "Both", wins.
    // Where a part such as "Chybí" or "Xx.bmp" is not found, it and every part after it stay as
    // asked, while the parts before it still take the stored case.
    const Pripad pripady[] = {
        {"Averzy/Standardní/2a.bmp", "AVERZY/Standardní/2a.bmp"},
        {"averzy/STANDARDNÍ/2A.BMP", "AVERZY/Standardní/2a.bmp"},
        {"AVERZY/Standardní", "AVERZY/Standardní"},
        {"reverzy/modrý.bmp", "Reverzy/Modrý.bmp"},
        {"Reverzy/Modrý.bmp", "Reverzy/Modrý.bmp"},
        {"both", "both"},
        {"Both", "Both"},
        {"BOTH", "Both"},
        {"Averzy/Chybí/2a.bmp", "AVERZY/Chybí/2a.bmp"},
        {"averzy/Standardní/Xx.bmp", "AVERZY/Standardní/Xx.bmp"},
        {"Nic/Averzy", "Nic/Averzy"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(cesty::najdi(cesta, QString::fromUtf8(p.hledano)),
                  cesta + QString::fromUtf8(p.nalezeno))
            << p.hledano;
}

TEST_F(Najdi, ExactNameWinsAlsoForAnEntryThatDoesNotResolve)
{
    // A dangling link does not exist as a file, so only the listing finds it;
    // its case variant "VISI.bmp" comes first there.
    ASSERT_TRUE(QFile::link(d.filePath("nikde"), d.filePath("Reverzy/visi.bmp")));
    soubor(d.filePath("Reverzy/VISI.bmp"));
    EXPECT_EQ(cesty::najdi(cesta, "REVERZY/visi.bmp"), cesta + "Reverzy/visi.bmp");
    // "Visi.bmp" matches neither entry exactly, so the first case match in the listing is taken,
    // and "VISI.bmp" sorts before "visi.bmp" on the exact name.
    EXPECT_EQ(cesty::najdi(cesta, "REVERZY/Visi.bmp"), cesta + "Reverzy/VISI.bmp");
}

TEST(JeJmeno, AcceptsOnlyNamesThatStayInsideTheCardFolders)
{
    // Leading dots pass, even "..."; the empty name, "." and "..", and any name holding a slash or
    // a backslash are refused.
    const std::pair<const char*, bool> pripady[] = {
        {"Standardní", true}, {"moje.nove", true}, {".skryta", true}, {"...", true},
        {"", false}, {".", false}, {"..", false}, {"a/b", false}, {"../Reverzy", false},
        {"a\\b", false}, {"/", false},
    };
    for (const auto& [jmeno, ok] : pripady)
        EXPECT_EQ(cesty::jeJmeno(QString::fromUtf8(jmeno)), ok) << jmeno;
}

TEST(Depr, KeepsTheNameUpToTheFirstDot)
{
    // Everything from the first dot on goes, so "moje.nove.bmp" gives "moje" and ".bmp" gives the
    // empty name.
    const std::pair<const char*, const char*> pripady[] = {
        {"Standardní.bmp", "Standardní"}, {"moje.nove.bmp", "moje"}, {"bez", "bez"},
        {"", ""}, {".bmp", ""}, {"konec.", "konec"},
    };
    for (const auto& [jmeno, ma] : pripady)
        EXPECT_EQ(cesty::depr(QString::fromUtf8(jmeno)), QString::fromUtf8(ma)) << jmeno;
}

}  // namespace
