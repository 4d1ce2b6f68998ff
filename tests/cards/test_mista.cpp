// Where the settings file and the card folders are: the program folder when it
// can be written, the player's own XDG folders beside it when it cannot.

#include "cards/mista.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <unistd.h>

#include "pomoc.h"

namespace {

// Makes the missing parent folders first, so a file can be put several folders deep in one call.
void soubor(const QString& cesta)
{
    QDir().mkpath(QFileInfo(cesta).path());
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << cesta.toStdString();
}

// Each name gets the index of the root it came from, so "Alfa@0" is an entry from the first root
// in the list.
QStringList jmena(const QList<cesty::Polozka>& polozky)
{
    QStringList v;
    for (const auto& p : polozky)
        v << p.jmeno + u'@' + QString::number(p.koren);
    return v;
}

class Mista : public ::testing::Test {
protected:
    // Points HOME and both XDG variables into the temporary folder, so nothing here reads or makes
    // the real user's folders; env puts the old values back when the fixture is destroyed.
    void SetUp() override
    {
        ASSERT_TRUE(d.isValid());
        koren = d.path() + u'/';
        program = koren + QStringLiteral("program/");
        domov = koren + QStringLiteral("domov");
        QDir().mkpath(program);
        QDir().mkpath(domov);
        env.nastav("HOME", QFile::encodeName(domov));
        env.nastav("XDG_CONFIG_HOME", QFile::encodeName(koren + QStringLiteral("konfig")));
        env.nastav("XDG_DATA_HOME", QFile::encodeName(koren + QStringLiteral("data")));
    }
    void TearDown() override
    {
        // Gives the owner write access back after jenProCteni, so the temporary folder can remove
        // what is inside it.
        QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void jenProCteni()
    {
        // Owner and others may read and enter the folder, but no write bit is set; zjisti then
        // reports the game as installed.
        ASSERT_TRUE(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                       | QFileDevice::ReadOther | QFileDevice::ExeOther));
    }

    QTemporaryDir d;
    QString koren, program, domov;
    pomoc::Prostredi env;
};

TEST_F(Mista, AWritableProgramFolderHoldsEverything)
{
    const mista::Mista m = mista::zjisti(program);
    EXPECT_FALSE(m.instalovano);
    EXPECT_EQ(m.nastaveni, program + QStringLiteral("Frndal.dat"));
    EXPECT_EQ(m.koreny, QStringList{program});
    EXPECT_FALSE(QFileInfo::exists(koren + QStringLiteral("konfig")));
    EXPECT_FALSE(QFileInfo::exists(koren + QStringLiteral("data")));
}

// The owner's write bit counts even for root, who may write anywhere.
TEST_F(Mista, AReadOnlyProgramFolderKeepsThePlayersOwnPlaces)
{
    jenProCteni();
    const mista::Mista m = mista::zjisti(program);
    EXPECT_TRUE(m.instalovano);
    EXPECT_EQ(m.nastaveni, koren + QStringLiteral("konfig/frndal/Frndal.dat"));
    // The player's own data folder comes first in the roots and the program folder second.
    EXPECT_EQ(m.koreny, (QStringList{koren + QStringLiteral("data/frndal/"), program}));
    // Both card folders must exist after zjisti, and be empty.
    for (const char* s : {"data/frndal/Averzy", "data/frndal/Reverzy"}) {
        EXPECT_TRUE(QFileInfo(koren + QLatin1String(s)).isDir()) << s;
        EXPECT_TRUE(QDir(koren + QLatin1String(s)).isEmpty()) << s;
    }
    EXPECT_TRUE(QFileInfo(koren + QStringLiteral("konfig/frndal")).isDir());
    EXPECT_FALSE(QFileInfo::exists(m.nastaveni));   // the first write makes it
}

// XDG variables that name no usable folder give the defaults below $HOME.
TEST_F(Mista, BadXdgVariablesFallBackToTheHomeFolder)
{
    // A plain file for the "a file" case: a path that exists but is no folder.
    soubor(koren + QStringLiteral("soubor"));
    struct Pripad {
        const char* co;
        std::optional<QByteArray> hodnota;
        bool vlastni;   // the variable's own folder is used
    };
    // Of these values, only an absolute path to a folder not made yet is taken as is; unset,
    // empty, relative, or naming a file gives the default below the temporary HOME.
    const Pripad pripady[] = {
        {"unset", std::nullopt, false},
        {"empty", QByteArray(""), false},
        {"relative", QByteArray("relativni/cesta"), false},
        {"a file", QFile::encodeName(koren + QStringLiteral("soubor")), false},
        {"a folder not made yet", QFile::encodeName(koren + QStringLiteral("nova/slozka")), true},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        env.nastav("XDG_CONFIG_HOME", c.hodnota);
        env.nastav("XDG_DATA_HOME", c.hodnota);
        // cleanPath mirrors the expected tidying; the value is compared only when the variable's
        // own folder is expected.
        const QString vlastni = c.hodnota ? QDir::cleanPath(QFile::decodeName(*c.hodnota)) : QString();
        EXPECT_EQ(mista::konfigurace(), c.vlastni ? vlastni : domov + QStringLiteral("/.config"));
        EXPECT_EQ(mista::data(), c.vlastni ? vlastni : domov + QStringLiteral("/.local/share"));
    }
}

// Without a usable HOME (a service, a cron job, `env -i`) the home is the
// one the password database gives the user, not the root folder.
TEST_F(Mista, WithoutHomeTheHomeIsThePasswordDatabases)
{
    const passwd* pw = ::getpwuid(::getuid());
    // Needs an absolute home in the password database for the expected values below; the test
    // stops here otherwise.
    ASSERT_TRUE(pw && pw->pw_dir && pw->pw_dir[0] == '/') << "this user has no home in the password database";
    const QString zaznam = QDir::cleanPath(QFile::decodeName(pw->pw_dir));
    env.nastav("XDG_CONFIG_HOME", std::nullopt);
    env.nastav("XDG_DATA_HOME", std::nullopt);
    struct Pripad {
        const char* co;
        std::optional<QByteArray> home;
        QString cekany;
    };
    // Only an absolute HOME is used, and its trailing slash is cleaned away; unset, empty and
    // relative values all fall back to the database entry.
    const Pripad pripady[] = {
        {"unset", std::nullopt, zaznam},
        {"empty", QByteArray(""), zaznam},
        {"relative", QByteArray("domov"), zaznam},
        {"absolute", QFile::encodeName(domov + QStringLiteral("/")), domov},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        env.nastav("HOME", c.home);
        EXPECT_EQ(mista::domov(), c.cekany);
        // cleanPath keeps the expectation right for a home of "/", where the joined "//.config"
        // becomes "/.config".
        EXPECT_EQ(mista::konfigurace(), QDir::cleanPath(c.cekany + QStringLiteral("/.config")));
        EXPECT_EQ(mista::data(), QDir::cleanPath(c.cekany + QStringLiteral("/.local/share")));
    }
}

// Shipped and own card folders as one list: the listing order over both, the
// player's own on a name both hold in any letter case, and no name the game
// would refuse.
TEST_F(Mista, ShippedAndOwnCardsAreOneList)
{
    // The own root is index 0 and the program root is index 1 in koreny below.
    const QString vlastni = koren + QStringLiteral("vlastni/");
    // Among the shipped sets, "a\\b" and ".skryta" must be left out of the list, and "Moje" meets
    // the own "MOJE".
    for (const char* s : {"Averzy/Standardní", "Averzy/Moje", "Averzy/beta", "Averzy/a\\b", "Averzy/.skryta"})
        QDir().mkpath(program + QString::fromUtf8(s));
    for (const char* s : {"averzy/MOJE", "averzy/Alfa", "averzy/Zeta", "averzy/c\\d"})
        QDir().mkpath(vlastni + QString::fromUtf8(s));
    soubor(vlastni + QStringLiteral("averzy/soubor"));
    soubor(program + QStringLiteral("Averzy/Beta2/2a.bmp"));
    for (const char* s : {"Reverzy/Standardní.bmp", "Reverzy/Modrý.bmp", "Reverzy/x.txt"})
        soubor(program + QString::fromUtf8(s));
    for (const char* s : {"Reverzy/MODRÝ.BMP", "Reverzy/Červený.bmp", "Reverzy/a\\b.bmp"})
        soubor(vlastni + QString::fromUtf8(s));
    const QStringList koreny{vlastni, program};

    // Traced: "Moje" and "MOJE" are one name in any case, and the own one stays as "MOJE@0"; the
    // rest sort as ALFA, BETA, BETA2, MOJE, STANDARDNÍ, ZETA, and the plain file "soubor" is no
    // set.
    EXPECT_EQ(jmena(mista::sady(koreny)),
              (QStringList{"Alfa@0", "beta@1", "Beta2@1", "MOJE@0", "Standardní@1", "Zeta@0"}));
    // "x.txt" is not listed; the own "MODRÝ.BMP" replaces the shipped "Modrý.bmp", and "Červený"
    // sorts after "Standardní" because Č is above every ASCII letter.
    EXPECT_EQ(jmena(mista::reverzy(koreny)),
              (QStringList{"a\\b.bmp@0", "MODRÝ.BMP@0", "Standardní.bmp@1", "Červený.bmp@0"}));

    struct Pripad {
        QString sada, kod, soubor;
    };
    const Pripad karty[] = {
        // A set of the player's own is theirs whole, even where it lacks a picture.
        {QStringLiteral("moje"), QStringLiteral("2a"), vlastni + QStringLiteral("averzy/MOJE/2a.bmp")},
        {QStringLiteral("Beta2"), QStringLiteral("2a"), program + QStringLiteral("Averzy/Beta2/2a.bmp")},
        {QStringLiteral("Chybí"), QStringLiteral("F"), program + QStringLiteral("Averzy/Chybí/F.bmp")},
        {QStringLiteral("../program/Averzy/Beta2"), QStringLiteral("2a"), QString()},
    };
    // A set that neither root holds resolves in the program root with its name as asked, and a
    // name leading out of the card folders gives an empty path.
    for (const Pripad& c : karty)
        EXPECT_EQ(mista::karta(koreny, c.sada, c.kod), c.soubor) << c.sada.toStdString();
    const Pripad reverzy[] = {
        {QStringLiteral("modrý"), {}, vlastni + QStringLiteral("Reverzy/MODRÝ.BMP")},
        {QStringLiteral("Standardní"), {}, program + QStringLiteral("Reverzy/Standardní.bmp")},
        {QStringLiteral("a\\b"), {}, QString()},
    };
    // The back is found in any case, the own copy over the shipped one; "a\\b" gives an empty path
    // even though its file is listed above.
    for (const Pripad& c : reverzy)
        EXPECT_EQ(mista::reverz(koreny, c.sada), c.soubor) << c.sada.toStdString();
}

}  // namespace
