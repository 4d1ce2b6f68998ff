// The game installed where its program folder cannot be written: settings in
// the player's own file, the player's own face sets and backs beside the
// shipped ones, in start-up, on the table, in the settings dialog and the
// card viewer alike.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <functional>
#include <memory>
#include <sys/inotify.h>
#include <unistd.h>

#include "slozka.h"
#include "ui/TImage.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

namespace {

const QByteArray STANDARDNI = "Standardn\xED";
const QRgb VLASTNI = qRgb(200, 100, 30);
const QRgb VLASTNI_REVERZ = qRgb(30, 100, 200);

QString nelzeZapsat(const QString& soubor)
{
    return QStringLiteral("Nelze zapisovat do souboru %1, proto nebudete moci ukládat nastavení hry.").arg(soubor);
}

QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList polozky(const QComboBox* c)
{
    QStringList v;
    for (int i = 0; i < c->count(); ++i)
        v << c->itemText(i);
    return v;
}

class Instalace : public NaInstalaci {
protected:
    void SetUp() override
    {
        NaInstalaci::SetUp();
        p.averzy();
        p.reverz();
        p.averzy(QStringLiteral("Averzy/Moje"));
    }
    void TearDown() override
    {
        Form3 = nullptr;
        Form2 = nullptr;
        prohlizec.reset();
        dialog.reset();
        NaInstalaci::TearDown();
    }
    // The settings dialog and the card viewer over `f`.
    void okna()
    {
        dialog = std::make_unique<TForm2>();
        Form2 = dialog.get();
        prohlizec = std::make_unique<TForm3>();
        Form3 = prohlizec.get();
    }
    std::unique_ptr<TForm2> dialog;
    std::unique_ptr<TForm3> prohlizec;
};

TEST_F(Instalace, AFirstStartSavesInThePlayersOwnFileAndMakesTheCardFolders)
{
    zamkni();
    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    EXPECT_TRUE(hlaseni.isEmpty()) << hlaseni.join(u'|').toStdString();
    EXPECT_FALSE(f.nezapisovat);
    EXPECT_EQ(obsah(nastaveni()), "[nastaveni]\r\naverz=" + STANDARDNI + "\r\nreverz=" + STANDARDNI + "\r\n");
    EXPECT_FALSE(QFileInfo::exists(p.cestaNastaveni()));
    EXPECT_TRUE(QDir(data() + QStringLiteral("Averzy")).isEmpty());
    EXPECT_TRUE(QDir(data() + QStringLiteral("Reverzy")).isEmpty());
    EXPECT_EQ(f.Image12->obraz.pixel(35, 60), ProgramovaSlozka::barva(QStringLiteral("F")));

    // A second start reads what the first one saved.
    QFile soubor(nastaveni());
    ASSERT_TRUE(soubor.open(QIODevice::Append));
    soubor.write("dat=7\r\n");
    soubor.close();
    TForm1 g(p.cesta());
    EXPECT_EQ(g.hra.dat, 7);
    EXPECT_TRUE(hlaseni.isEmpty());
}

// The player's own set and back win over shipped ones of the same name in
// any letter case, and are listed, shown and counted like the shipped ones.
TEST_F(Instalace, ThePlayersOwnCardsJoinTheShippedOnes)
{
    ProgramovaSlozka::jednobarevnaSada(data() + QStringLiteral("Averzy/MOJE"), VLASTNI);
    ProgramovaSlozka::jednobarevnaSada(data() + QStringLiteral("Averzy/Vlastní"), VLASTNI);
    QFile::remove(data() + QStringLiteral("Averzy/Vlastní/2a.bmp"));
    ProgramovaSlozka::jednobarevnyReverz(data() + QStringLiteral("Reverzy/standardní.bmp"), VLASTNI_REVERZ);
    ProgramovaSlozka::jednobarevnyReverz(data() + QStringLiteral("Reverzy/Zelený.bmp"), VLASTNI_REVERZ);
    QDir().mkpath(konfigurace());
    QFile s(nastaveni());
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write("[nastaveni]\r\naverz=moje\r\n");
    s.close();
    zamkni();

    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    EXPECT_TRUE(hlaseni.isEmpty()) << hlaseni.join(u'|').toStdString();
    EXPECT_EQ(f.Image12->obraz.pixel(35, 60), VLASTNI);
    EXPECT_EQ(f.Image13->obraz.pixel(35, 60), VLASTNI_REVERZ);

    okna();
    Form2->show();
    EXPECT_EQ(polozky(Form2->ComboBox1), (QStringList{QStringLiteral("MOJE"), QStringLiteral("Standardní"),
                                                      QStringLiteral("Vlastní")}));
    EXPECT_EQ(polozky(Form2->ComboBox2), (QStringList{QStringLiteral("standardní"), QStringLiteral("Zelený")}));
    EXPECT_EQ(Form2->ComboBox1->currentText(), QStringLiteral("MOJE"));
    EXPECT_EQ(Form2->Image1->obraz.pixel(35, 60), VLASTNI);

    // Chosen and confirmed: saved in the player's file, drawn on the table.
    Form2->ComboBox1->setCurrentIndex(2);
    Form2->ComboBox2->setCurrentIndex(1);
    Form2->Button1Click();
    EXPECT_TRUE(obsah(nastaveni()).contains("averz=Vlastn\xED\r\nreverz=Zelen\xFD\r\n"));
    EXPECT_EQ(f.Image12->obraz.pixel(35, 60), VLASTNI);
    EXPECT_EQ(f.Image13->obraz.pixel(35, 60), VLASTNI_REVERZ);

    // The viewer counts the picture the player's set lacks, though the
    // shipped sets have it.
    Form2->hide();
    Form3->show();
    EXPECT_EQ(Form3->Label1->text(), QStringLiteral("Chyb: 1 z 53"));
    EXPECT_TRUE(hlaseni.isEmpty());
}

// "Cannot write" is told only when the player's own file cannot be written
// either; the game then runs on its defaults, as with a read-only file.
TEST_F(Instalace, APlayersFileThatCannotBeWrittenIsToldOnce)
{
    struct Pripad {
        const char* co;
        std::function<void()> vyrob;
        QString soubor;   // the file the message names
    };
    const Pripad pripady[] = {
        {"a folder in the file's place",
         [this] { QDir().mkpath(nastaveni() + QStringLiteral("/uvnitr")); }, nastaveni()},
        // XDG_CONFIG_HOME names a file, and so does the default below $HOME:
        // no settings folder can be made.
        {"no folder can be made",
         [this] {
             const QString soubor = cestaDomova() + QStringLiteral("soubor");
             QFile(soubor).open(QIODevice::WriteOnly);
             QDir().mkpath(cestaDomova() + QStringLiteral("home"));
             QFile(cestaDomova() + QStringLiteral("home/.config")).open(QIODevice::WriteOnly);
             env.nastav("XDG_CONFIG_HOME", QFile::encodeName(soubor));
         },
         cestaDomova() + QStringLiteral("home/.config/frndal/Frndal.dat")},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.co);
        c.vyrob();
        zamkni();
        hlaseni.clear();
        TForm1 f(p.cesta());
        ASSERT_TRUE(f.spusteno());
        EXPECT_EQ(hlaseni, QStringList{nelzeZapsat(c.soubor)});
        EXPECT_TRUE(f.nezapisovat);
        EXPECT_EQ(f.hra.dat, 5);
        EXPECT_FALSE(QFileInfo::exists(p.cestaNastaveni()));
        QFile::setPermissions(p.cesta(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// A card is looked up on every throw. Which card folder holds the set in play
// is settled when the set is chosen: showing cards lists no folder of the
// player's own, however many entries a player may have left there.
TEST_F(Instalace, CardsShownInPlayListNoFolderOfThePlayersOwn)
{
    zamkni();
    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    const int hlidac = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(hlidac, 0);
    ASSERT_GE(inotify_add_watch(hlidac, QFile::encodeName(data() + QStringLiteral("Averzy")).constData(), IN_OPEN), 0);
    for (int n = 2; n <= 11; ++n)
        f.nakresliObraz(n);
    f.load(QStringLiteral("2a"));
    char udalosti[4096];
    EXPECT_LT(::read(hlidac, udalosti, sizeof udalosti), 0) << "the player's Averzy was listed";
    ::close(hlidac);
    EXPECT_EQ(f.Image1->obraz.pixel(35, 60), ProgramovaSlozka::barva(QStringLiteral("2a")));

    // A set of the player's own dropped in while the game runs is played once
    // chosen in the settings dialog, though its name differs only in case.
    ProgramovaSlozka::jednobarevnaSada(data() + QStringLiteral("Averzy/STANDARDNÍ"), VLASTNI);
    okna();
    Form2->show();
    EXPECT_EQ(Form2->ComboBox1->currentText(), QStringLiteral("STANDARDNÍ"));
    Form2->Button1Click();
    EXPECT_EQ(f.Image12->obraz.pixel(35, 60), VLASTNI);
    f.load(QStringLiteral("2a"));
    EXPECT_EQ(f.Image1->obraz.pixel(35, 60), VLASTNI);
}

}  // namespace
