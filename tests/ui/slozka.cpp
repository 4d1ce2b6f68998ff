/*
 * Builds throwaway program folders for the interface tests, where every card picture is a 71 by 96
 * BMP filled with one colour, so the pictures differ by colour alone. Paths are taken relative to
 * a temporary folder, and parent folders are created before each write. The fixtures route the
 * game's messages into a list. For the installed case, they also point HOME and the XDG variables
 * into a scratch folder and make the program folder read-only.
 */
#include "slozka.h"

#include <QDir>
#include <QFile>

#include "cards/mista.h"
#include "game/karta.h"
#include "settings/IniSoubor.h"
#include "ui/zpravy.h"

namespace {
void obrazek(const QString& soubor, QRgb barva)
{
    // Uses the same 71 by 96 size as the shipped card pictures.
    QImage i(71, 96, QImage::Format_RGB32);
    i.fill(barva);
    i.save(soubor, "BMP");
}
}  // namespace

ProgramovaSlozka::ProgramovaSlozka() = default;

QRgb ProgramovaSlozka::barva(const QString& kod)
{
    if (kod == QStringLiteral("F"))
        return qRgb(250, 250, 250);
    // Each code gets a colour from its index i in game::KODY: i = 0 gives (40, 250, 0) and i = 1
    // gives (44, 247, 2). Blue alone, 2i, keeps indices apart while i stays below 128.
    for (std::size_t i = 0; i < game::KODY.size(); ++i)
        if (kod == QString::fromLatin1(game::KODY[i].data(), 2))
            return qRgb(static_cast<int>(40 + i * 4), static_cast<int>(250 - i * 3), static_cast<int>(i * 2));
    // Any other code gets black.
    return qRgb(0, 0, 0);
}

void ProgramovaSlozka::averzy(const QString& slozka)
{
    const QString d = cesta() + slozka + QLatin1Char('/');
    QDir().mkpath(d);
    for (auto kod : game::KODY) {
        const QString k = QString::fromLatin1(kod.data(), 2);
        obrazek(d + k + QStringLiteral(".bmp"), barva(k));
    }
    obrazek(d + QStringLiteral("F.bmp"), barva(QStringLiteral("F")));
}

void ProgramovaSlozka::reverz(const QString& soubor)
{
    const QString f = cesta() + soubor;
    // Creates the file's parent folder first, cutting the path at its last slash.
    QDir().mkpath(f.left(f.lastIndexOf(QLatin1Char('/'))));
    obrazek(f, barvaReverzu());
}

void ProgramovaSlozka::jednobarevnaSada(const QString& slozka, QRgb barva)
{
    QDir().mkpath(slozka);
    for (auto kod : game::KODY)
        obrazek(slozka + QLatin1Char('/') + QString::fromLatin1(kod.data(), 2) + QStringLiteral(".bmp"), barva);
    obrazek(slozka + QStringLiteral("/F.bmp"), barva);
}

void ProgramovaSlozka::jednobarevnyReverz(const QString& soubor, QRgb barva)
{
    QDir().mkpath(soubor.left(soubor.lastIndexOf(QLatin1Char('/'))));
    obrazek(soubor, barva);
}

void ProgramovaSlozka::slozka(const QString& relativni)
{
    QDir().mkpath(cesta() + relativni);
}

void ProgramovaSlozka::soubor(const QString& relativni, const QByteArray& obsah)
{
    const QString f = cesta() + relativni;
    QDir().mkpath(f.left(f.lastIndexOf(QLatin1Char('/'))));
    QFile s(f);
    s.open(QIODevice::WriteOnly);
    s.write(obsah);
}

QByteArray ProgramovaSlozka::nastaveni() const
{
    QFile f(cestaNastaveni());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ProgramovaSlozka::nastaveni(const QByteArray& obsah)
{
    soubor(QStringLiteral("Frndal.dat"), obsah);
}

void NaSlozce::SetUp()
{
    // Each message text is appended to hlaseni instead of being shown, and its kind is dropped.
    zpravy::nahrada = [this](const QString& t, zpravy::Druh) { hlaseni << t; };
}

void NaSlozce::TearDown()
{
    // Clears the hook so later tests do not write into a destroyed fixture.
    zpravy::nahrada = nullptr;
}

vyber::Start NaSlozce::zacni(const ProgramovaSlozka& slozka)
{
    // Afterwards hlaseni holds only the messages of this start-up.
    hlaseni.clear();
    // Resolves the places from the folder path and opens the settings file found there. It then
    // runs start-up with a callback that also records its messages.
    const mista::Mista m = mista::zjisti(slozka.cesta());
    IniSoubor ini(m.nastaveni.toStdString());
    return vyber::zacni(m.koreny, ini, [this](const QString& text) { hlaseni << text; });
}

void NaInstalaci::SetUp()
{
    // The base set-up runs first so messages are recorded from the start. A temporary folder that
    // failed stops the test.
    NaSlozce::SetUp();
    ASSERT_TRUE(domov.isValid());
    // HOME and the XDG folders point at three subfolders of the scratch folder, set through env.
    env.nastav("HOME", QFile::encodeName(cestaDomova() + QStringLiteral("home")));
    env.nastav("XDG_CONFIG_HOME", QFile::encodeName(cestaDomova() + QStringLiteral("konfig")));
    env.nastav("XDG_DATA_HOME", QFile::encodeName(cestaDomova() + QStringLiteral("data")));
}

void NaInstalaci::TearDown()
{
    // Gives the owner back write access so the folder's contents can be removed when the test
    // ends, even after zamkni().
    QFile::setPermissions(p.cesta(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    NaSlozce::TearDown();
}

void NaInstalaci::zamkni()
{
    // Only read and search bits for owner and others, so no write bit is set.
    ASSERT_TRUE(QFile::setPermissions(p.cesta(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                    | QFile::ExeOther));
}
