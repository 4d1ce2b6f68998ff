// The main window on small program folders: start-up with its messages and
// the settings file, and a running table played by mouse and keys.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <limits>

#include "cards/obrazky.h"
#include "slozka.h"
#include "ui/TImage.h"
#include "ui/Unit1.h"
#include "ui/Unit6.h"

namespace {

// Fixture for the main window. The tests use p for the program folder they build and hlaseni for
// the messages shown; neither is declared here, so both come from NaSlozce.
class Okno : public NaSlozce {
protected:
    // Finds the window's first descendant of type T with this object name; findChild gives null
    // when no child matches.
    template <class T>
    static T* prvek(TForm1& f, const char* jmeno)
    {
        return f.findChild<T*>(QString::fromLatin1(jmeno));
    }

    // Samples one inner point (35, 60) of a TImage's picture. The tests compare it with
    // ProgramovaSlozka colours, so a single pixel tells which card picture is drawn.
    static QRgb stred(TForm1& f, const char* obraz)
    {
        return prvek<TImage>(f, obraz)->obraz.pixel(35, 60);
    }
};

const QByteArray STANDARDNI = QByteArray("Standardn\xED");

}  // namespace

// With no settings file yet, start-up uses dat 5 and hodit 1000 and writes only the two set names
// back.
TEST_F(Okno, AFirstStartWritesTheChosenSetAndBackAndDealsTheTable)
{
    p.standardni();
    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    EXPECT_TRUE(hlaseni.isEmpty()) << hlaseni.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(p.nastaveni(), "[nastaveni]\r\naverz=" + STANDARDNI + "\r\nreverz=" + STANDARDNI + "\r\n");
    EXPECT_EQ(f.hra.dat, 5);
    EXPECT_EQ(f.hra.hodit, 1000);
    EXPECT_EQ(f.averz, QStringLiteral("Standardní"));
    EXPECT_EQ(f.reverz, QStringLiteral("Standardní"));
    EXPECT_EQ(f.hra.stul.pozice, 31);
    EXPECT_TRUE(f.hra.stul.hromada.empty());
    EXPECT_EQ(prvek<QLabel>(f, "Label13")->text(), QStringLiteral("5"));
    EXPECT_EQ(prvek<QPushButton>(f, "Button1")->text(), QStringLiteral("&Start"));
    EXPECT_EQ(stred(f, "Image12"), ProgramovaSlozka::barva(QStringLiteral("F")));
    EXPECT_EQ(stred(f, "Image13"), ProgramovaSlozka::barvaReverzu());
    EXPECT_EQ(stred(f, "Image11"), ProgramovaSlozka::barva(QString::fromStdString(f.hra.stul.hrac1.vrch())));
    EXPECT_EQ(stred(f, "Image2"), ProgramovaSlozka::barva(QString::fromStdString(f.hra.stul.pocitac1.vrch())));
    // Image14 is sampled near its corner at (10, 10) rather than at the usual centre point.
    EXPECT_EQ(prvek<TImage>(f, "Image14")->obraz.pixel(10, 10), ProgramovaSlozka::barvaReverzu());
}

// The window plays with what start-up read, its countdown shows it, and the
// names start-up fell back to are in the file.
TEST_F(Okno, ValuesReadFromTheSettingsFile)
{
    p.standardni();
    // dat=0 comes back as 1, so the value is raised to at least one. Each unknown set name gives
    // one message (two in all) and falls back to Standardní, which is then written to the file.
    p.nastaveni("[nastaveni]\r\ndat=0\r\nhodit=9000\r\naverz=Chyb\xED\r\nreverz=Jin\xFD\r\n");
    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    EXPECT_EQ(f.hra.dat, 1);
    EXPECT_EQ(f.hra.hodit, 9000);
    EXPECT_EQ(prvek<QLabel>(f, "Label13")->text(), QStringLiteral("1"));
    EXPECT_EQ(hlaseni.size(), 2);
    EXPECT_TRUE(p.nastaveni().contains("averz=" + STANDARDNI + "\r\n"));
    EXPECT_TRUE(p.nastaveni().contains("reverz=" + STANDARDNI + "\r\n"));
}

TEST_F(Okno, AReadOnlySettingsFileIsToldOnceAndTheGameStarts)
{
    p.standardni();
    const QByteArray obsah = "[nastaveni]\r\ndat=4\r\n";
    p.nastaveni(obsah);
    // The file is made read-only before start-up: it is still read (dat 4), left unchanged, and
    // nezapisovat is set.
    QFile::setPermissions(p.cestaNastaveni(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    EXPECT_EQ(hlaseni, QStringList{QStringLiteral("Nelze zapisovat do souboru %1, proto nebudete moci ukládat nastavení hry.")
                                       .arg(p.cestaNastaveni())});
    EXPECT_TRUE(f.nezapisovat);
    EXPECT_EQ(f.hra.dat, 4);
    EXPECT_EQ(p.nastaveni(), obsah);
}

TEST_F(Okno, WithoutCardFoldersBothMessagesComeAndNothingStarts)
{
    // No standardni() here, so the folder has neither Averzy nor Reverzy; start-up fails without
    // creating the settings file.
    TForm1 f(p.cesta());
    EXPECT_FALSE(f.spusteno());
    EXPECT_EQ(hlaseni, (QStringList{
        QStringLiteral("Nebyl nalezen adresář s averzy (adresář \"Averzy\" v cestě programu), program bude ukončen."),
        QStringLiteral("Nebyl nalezen adresář s reverzy (adresář \"Reverzy\" v cestě programu), program bude ukončen."),
    }));
    EXPECT_FALSE(QFile::exists(p.cestaNastaveni()));
}

TEST_F(Okno, CardFoldersWrittenInOtherLettersAreFound)
{
    // Both folder names and the back's file name differ from the expected ones only in letter
    // case.
    p.averzy(QStringLiteral("AVERZY/STANDARDNÍ"));
    p.reverz(QStringLiteral("reverzy/standardní.BMP"));
    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    EXPECT_TRUE(hlaseni.isEmpty()) << hlaseni.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stred(f, "Image12"), ProgramovaSlozka::barva(QStringLiteral("F")));
    EXPECT_EQ(stred(f, "Image13"), ProgramovaSlozka::barvaReverzu());
}

// With no set chosen (an empty name, as the settings dialog may leave it) the
// pictures must not come from "Averzy" itself or from beside it.
TEST_F(Okno, AFaceSetThatIsNoNameShowsTheErrorCard)
{
    p.standardni();
    p.averzy(QStringLiteral("Averzy"));
    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    QImage chybova;
    obrazky::chyba(chybova, QStringLiteral("F.bmp"));
    // Each name would make the picture path resolve to Averzy itself or to its parent; all of them
    // must give the error card built for F.bmp.
    for (const QString& sada : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("Standardní/..")}) {
        f.averz = sada;
        f.load(QString());
        EXPECT_EQ(f.Image1->obraz, chybova) << sada.toStdString();
    }
    // Restoring a real set shows F again, so the error picture does not stick.
    f.averz = QStringLiteral("Standardní");
    f.load(QString());
    EXPECT_EQ(stred(f, "Image1"), ProgramovaSlozka::barva(QStringLiteral("F")));
}

TEST_F(Okno, ThePlayerThrowsWithTheMouseAndTheFiveKeys)
{
    p.standardni();
    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    auto* button1 = prvek<QPushButton>(f, "Button1");
    auto* start1 = prvek<QAction>(f, "Start1");
    // A large hodit keeps the clock from turning a stock card while the throws are checked; at
    // 5000 the clock test below sees a turn within ten seconds.
    f.hra.hodit = 1000000;
    game::Stul& s = f.hra.stul;
    // The keys H, J, K, L and Ů act on hrac5 down to hrac1. Image9 shows hrac3 and Image11 shows
    // hrac1. Each throw below plays the next rank after the heap: 7a, 8c, 9c, 0d, Ja, Qb.
    s.hrac5.karty = {"2d", "2d", "2d", "2d", "2d"};
    s.hrac4.karty = {"0d", "3d", "3d", "3d"};
    s.hrac3.karty = {"8c", "9c", "4c"};
    s.hrac2.karty = {"Kb", "Qb"};
    s.hrac1.karty = {"Ja"};
    s.balik[31] = "7a";

    // Before the start the piles ignore the player.
    QTest::mouseClick(prvek<TImage>(f, "Image9"), Qt::LeftButton, {}, QPoint(35, 60));
    EXPECT_EQ(s.hrac3.vrch(), "8c");

    QTest::mouseClick(button1, Qt::LeftButton);
    // Start puts balik[31] (7a) on the heap, and the Start1 menu action mirrors the button's
    // label.
    EXPECT_EQ(s.hromada, "7a");
    EXPECT_EQ(button1->text(), QStringLiteral("S&top"));
    EXPECT_EQ(start1->text(), button1->text());
    // The keys go to the focused start button and must still throw onto the piles rather than
    // press the button.
    button1->setFocus();

    // sendEvent delivers a synthetic KeyPress straight to the given widget, without the platform
    // or focus handling.
    auto klavesa = [&](QWidget* komu, int kod, const QString& text, Qt::KeyboardModifiers mod = {}) {
        QKeyEvent e(QEvent::KeyPress, kod, mod, text);
        QApplication::sendEvent(komu, &e);
    };
    QTest::mouseClick(prvek<TImage>(f, "Image9"), Qt::LeftButton, {}, QPoint(35, 60));
    EXPECT_EQ(s.hromada, "8c");
    EXPECT_EQ(stred(f, "Image12"), ProgramovaSlozka::barva(QStringLiteral("8c")));
    EXPECT_EQ(stred(f, "Image9"), ProgramovaSlozka::barva(QStringLiteral("9c")));

    klavesa(button1, Qt::Key_K, QStringLiteral("k"));
    EXPECT_EQ(s.hromada, "9c");
    // Upper-case text with Shift still counts as the J pile.
    klavesa(button1, Qt::Key_J, QStringLiteral("J"), Qt::ShiftModifier);
    EXPECT_EQ(s.hromada, "0d");
    klavesa(button1, 0x16E, QStringLiteral("ů"));   // the Czech layout
    EXPECT_EQ(s.hromada, "Ja");
    EXPECT_EQ(s.hrac1.vrch(), "Qb");                 // refilled from beneath hrac2's top
    klavesa(&f, 0x16E, QStringLiteral("Ů"), Qt::ShiftModifier);   // focus on the window
    EXPECT_EQ(s.hromada, "Qb");
    EXPECT_EQ(stred(f, "Image12"), ProgramovaSlozka::barva(QStringLiteral("Qb")));
    EXPECT_EQ(stred(f, "Image11"), ProgramovaSlozka::barva(QStringLiteral("3d")));
    // Label13 keeps showing hra.dat after the throws.
    EXPECT_EQ(prvek<QLabel>(f, "Label13")->text(), QString::number(f.hra.dat));

    // A second click pauses the game and enables Button2. The H pressed afterwards leaves the heap
    // at Qb.
    QTest::mouseClick(button1, Qt::LeftButton);
    EXPECT_EQ(button1->text(), QStringLiteral("Po&kračovat"));
    EXPECT_EQ(start1->text(), button1->text());
    EXPECT_TRUE(prvek<QPushButton>(f, "Button2")->isEnabled());
    klavesa(button1, Qt::Key_H, QStringLiteral("h"));
    EXPECT_EQ(s.hromada, "Qb");
}

// A pile key pressed together with another key, which reached the window
// before the card fitted, waited while the game handled the start: by its
// platform stamp it was pressed before the fit, so it throws but is no
// reaction, however soon after the fit it is handled.
TEST_F(Okno, AKeyPressedBeforeTheCardFittedThrowsButIsNoReaction)
{
    p.standardni();
    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    f.hra.hodit = 1000000;
    f.hra.stul.hrac5.karty = {"8c", "Kd"};
    f.hra.stul.balik[31] = "7a";
    auto klavesa = [&](int kod, const QString& text, quint64 razitko) {
        QKeyEvent e(QEvent::KeyPress, kod, {}, text);
        e.setTimestamp(razitko);
        QApplication::sendEvent(&f, &e);
    };
    klavesa(Qt::Key_A, QStringLiteral("a"), 777000);
    f.Button1Click();   // 8c fits 7a from now
    // H carries the same platform stamp as the A sent before Button1Click, so by that stamp it was
    // pressed no later than the moment 8c fitted.
    klavesa(Qt::Key_H, QStringLiteral("h"), 777000);
    EXPECT_EQ(f.hra.stul.hromada, "8c");
    EXPECT_TRUE(f.hra.statistika.reakce().empty());
}

TEST_F(Okno, TheClockTurnsStockCardsInTheRunningWindow)
{
    p.standardni();
    // With dat=1 and hodit=5000, start moves the position from 31 to 32. The clock must then turn
    // balik[32] within ten seconds, and Image12 must draw it.
    p.nastaveni("[nastaveni]\r\ndat=1\r\nhodit=5000\r\n");
    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    f.Button1Click();
    ASSERT_EQ(f.hra.stul.pozice, 32);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.hra.stul.pozice == 33; }, 10000));
    EXPECT_EQ(stred(f, "Image12"), ProgramovaSlozka::barva(QString::fromStdString(f.hra.stul.balik[32])));
}

TEST_F(Okno, ANewDealAfterAWinMakesTheTableReady)
{
    p.standardni();
    TForm1 f(p.cesta());
    ASSERT_TRUE(f.spusteno());
    f.hra.hodit = 1000000;
    game::Stul& s = f.hra.stul;
    // Every player pile is emptied, then hrac1 alone gets 8c, so a single throw onto 7a ends the
    // game with a win.
    for (int n = 1; n <= 5; ++n)
        s.hrac(n).karty = {};
    s.hrac1.karty = {"8c"};
    s.balik[31] = "7a";
    f.Button1Click();
    QTest::mouseClick(f.findChild<TImage*>(QStringLiteral("Image11")), Qt::LeftButton, {}, QPoint(35, 60));
    EXPECT_EQ(hlaseni, QStringList{QStringLiteral("Vyhrál jsi")});
    auto* button1 = prvek<QPushButton>(f, "Button1");
    // After the win both Button1 and Start1 are disabled, though the label stays S&top.
    EXPECT_FALSE(button1->isEnabled());
    EXPECT_FALSE(prvek<QAction>(f, "Start1")->isEnabled());
    EXPECT_EQ(button1->text(), QStringLiteral("S&top"));

    // F2 is sent as a key click to the window, so the window is shown and made active first.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_TRUE(button1->isEnabled());
    EXPECT_EQ(button1->text(), QStringLiteral("&Start"));
    // The new deal leaves the game unfinished again, back at position 31 with the start button
    // enabled.
    EXPECT_FALSE(f.hra.dohrano());
    EXPECT_EQ(f.hra.stul.pozice, 31);
}

// Minimised or hidden, the running table pauses as the space bar pauses it,
// and it stays paused when it comes back. The game's own windows taking the
// focus pause nothing.
TEST_F(Okno, AMinimisedOrHiddenTablePausesAndStaysPausedWhenItComesBack)
{
    struct Pripad {
        const char* popis;
        std::function<void(TForm1&)> skryj, vrat;
    };
    const Pripad pripady[] = {
        {"minimised", [](TForm1& f) { f.setWindowState(Qt::WindowMinimized); }, [](TForm1& f) { f.showNormal(); }},
        {"hidden", [](TForm1& f) { f.hide(); }, [](TForm1& f) { f.show(); }},
    };
    p.standardni();
    for (const Pripad& pripad : pripady) {
        // Each case builds a fresh window, so a pause left by the first case does not carry into
        // the second.
        TForm1 f(p.cesta());
        ASSERT_TRUE(f.spusteno());
        f.hra.hodit = 1000000;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.Button1Click();
        // The statistics window is shown and activated while the game runs; taking the focus this
        // way must not pause it.
        TForm6 statistiky;
        statistiky.show();
        statistiky.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&statistiky));
        EXPECT_EQ(f.hra.faze(), game::Faze::Bezi) << pripad.popis << ": the statistics took the focus";

        pripad.skryj(f);
        auto* button1 = prvek<QPushButton>(f, "Button1");
        // The checks run once while the window is away and again after vrat brings it back. An
        // infinite dalsiTik means the clock is off, the same value Budik's test calls NIKDY.
        for (const char* kdy : {"away", "back"}) {
            EXPECT_EQ(f.hra.faze(), game::Faze::Zastavena) << pripad.popis << ", " << kdy;
            EXPECT_EQ(button1->text(), QStringLiteral("Po&kračovat")) << pripad.popis << ", " << kdy;
            EXPECT_EQ(prvek<QAction>(f, "Start1")->text(), button1->text());
            EXPECT_EQ(f.hra.dalsiTik(), std::numeric_limits<double>::infinity()) << pripad.popis << ", " << kdy;
            pripad.vrat(f);
        }
    }
}
