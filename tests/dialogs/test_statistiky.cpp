// The statistics window over a running table: F3 opens it beside the game,
// its figures and sentence follow the record and the delay, its buttons clear
// the record and set the delay as the settings dialog stores it, and the
// picture puts each game's point against the computer's line.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "../ui/slozka.h"
#include "ui/TImage.h"
#include "ui/TSpinEdit.h"
#include "ui/Unit2.h"
#include "ui/Unit1.h"
#include "ui/Unit6.h"
#include "ui/graf.h"

namespace {

game::Partie hra(int median, int nejlepsi, int propasene, char vysledek)
{
    return game::Partie{median, nejlepsi, median < 0 ? 0 : 5, propasene, 60000, vysledek};
}

game::Souhrn zaznam()
{
    game::Souhrn s;
    s.odehrano = 3;
    s.vyhral = 2;
    s.prohral = 1;
    s.nedohrano = 1;
    s.serie = 1;
    s.nejdelsiSerie = 2;
    s.nejlepsi = 150;
    s.lideVyhral = 4;
    s.lideProhral = 5;
    s.lideNedohrano = 6;
    s.posledni = {hra(500, 200, 4, 'h'), hra(-1, -1, 0, 'n'), hra(700, 300, 2, 'p'), hra(412, 180, 3, 'h')};
    return s;
}

class Statistiky : public NaSlozce {
protected:
    std::unique_ptr<TForm1> f;
    std::unique_ptr<TForm6> okno;

    void SetUp() override
    {
        NaSlozce::SetUp();
        p.averzy();
        p.reverz();
        f = std::make_unique<TForm1>(p.cesta());
        ASSERT_TRUE(f->spusteno());
        okno = std::make_unique<TForm6>();
    }
    void TearDown() override
    {
        okno.reset();
        f.reset();
        NaSlozce::TearDown();
    }
};

}  // namespace

TEST_F(Statistiky, F3OpensTheWindowBesideARunningGame)
{
    auto* akce = f->findChild<QAction*>(QStringLiteral("Statistiky1"));
    ASSERT_NE(akce, nullptr);
    // "S" is Start's letter in the same menu: a shared letter would only move
    // between the two items and start nothing.
    EXPECT_EQ(akce->text(), QStringLiteral("St&atistiky..."));
    EXPECT_EQ(akce->shortcut(), QKeySequence(Qt::Key_F3));
    const QList<QAction*> soubor = f->findChild<QMenu*>(QStringLiteral("Soubor1"))->actions();
    const auto za = std::find(soubor.begin(), soubor.end(), f->findChild<QAction*>(QStringLiteral("Prohldnoutkarty1")));
    ASSERT_NE(za, soubor.end());
    EXPECT_EQ(*(za + 1), akce);
    for (const char* start : {"&Start", "S&top", "Po&kra\u010dovat"}) {
        f->findChild<QAction*>(QStringLiteral("Start1"))->setText(QString::fromUtf8(start));
        for (const QAction* a : soubor) {
            if (a != akce && !a->isSeparator()) {
                EXPECT_NE(QKeySequence::mnemonic(a->text()), QKeySequence::mnemonic(akce->text()))
                    << a->text().toStdString();
            }
        }
    }
    f->findChild<QAction*>(QStringLiteral("Start1"))->setText(QStringLiteral("&Start"));

    f->hra.hodit = 1000000;
    f->Button1Click();
    akce->trigger();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Statistiky hry Frndal"));
    EXPECT_EQ(f->hra.faze(), game::Faze::Bezi);   // the game goes on
    okno->Button3->click();
    EXPECT_FALSE(okno->isVisible());
}

TEST_F(Statistiky, TheFiguresFollowTheRecordAndTheDelay)
{
    f->hra.statistika.souhrn = zaznam();
    f->hra.hodit = 600;
    okno->show();
    const std::vector<std::pair<QLabel*, QString>> cekane{
        {okno->Label11, "3"},
        {okno->Label12, "2"},
        {okno->Label13, "1"},
        {okno->Label14, "1"},
        {okno->Label15, "66 %"},
        {okno->Label16, "1 (nejdelší 2)"},
        {okno->Label17, "medián 500 ms, nejlepší 150 ms"},   // the median of the games' 412, 500, 700
        {okno->Label18, "medián 412 ms, nejlepší 180 ms"},
        {okno->Label19, "v poslední hře 3, v uložených hrách 9"},
        {okno->Label21, "vyhráno 4, prohráno 5, nedohráno 6"},   // against people, apart from the rest
        {okno->Label10, "Váš medián reakce je 500 ms, počítač hází po 600 ms: jste o 100 ms rychlejší než on."},
    };
    for (const auto& [popisek, text] : cekane)
        EXPECT_EQ(popisek->text(), text) << popisek->objectName().toStdString();
    EXPECT_TRUE(okno->Button2->isEnabled());

    // The largest counts a file may hold still add up.
    f->hra.statistika.souhrn.posledni = std::deque<game::Partie>(3, hra(500, 200, 999999999, 'p'));
    okno->FormShow();
    EXPECT_EQ(okno->Label19->text(), QStringLiteral("v poslední hře 999999999, v uložených hrách 2999999997"));

    f->hra.statistika.souhrn = game::Souhrn{};
    okno->FormShow();
    EXPECT_EQ(okno->Label15->text(), QStringLiteral("–"));
    EXPECT_EQ(okno->Label17->text(), QStringLiteral("zatím žádná"));
    EXPECT_FALSE(okno->Button2->isEnabled());   // no tempo to play at yet
}

// The settings dialog's OK changes the delay that the window open beside the
// table compares with, though the dialog hands the focus back to the table.
TEST_F(Statistiky, TheOpenWindowFollowsTheDelaySetInTheSettingsDialog)
{
    TForm2 nastaveni;
    Form2 = &nastaveni;
    f->hra.statistika.souhrn = zaznam();
    f->hra.hodit = 600;
    okno->show();
    // The menu is the table's: the table is the active window.
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QTimer::singleShot(0, &nastaveni, [&] {
        nastaveni.SpinEdit2->setValue(500);
        nastaveni.Button1Click();
    });
    f->findChild<QAction*>(QStringLiteral("Nastaven1"))->trigger();
    Form2 = nullptr;
    EXPECT_EQ(f->hra.hodit, 500);
    EXPECT_EQ(okno->Label10->text(),
              QStringLiteral("Váš medián reakce je 500 ms a počítač hází po stejných 500 ms: jste stejně rychlí."));
}

// F2 and Konec end a started game as unfinished, store it and show it in an
// open window; a deal never started counts nothing.
TEST_F(Statistiky, ADealOrKonecAfterTheStartStoresAnUnfinishedGame)
{
    for (bool konec : {false, true}) {
        for (bool spusteno : {false, true}) {
            SCOPED_TRACE(std::string(konec ? "Konec" : "F2") + (spusteno ? " after the start" : " before it"));
            okno.reset();
            f = std::make_unique<TForm1>(p.cesta());
            okno = std::make_unique<TForm6>();   // follows this table
            f->hra.hodit = 1000000;
            okno->show();
            if (spusteno) {
                f->Button1Click();
                if (!konec)
                    f->Button1Click();   // F2 deals only while the game stands
            }
            if (konec)
                f->close();
            else
                f->findChild<QAction*>(QStringLiteral("Rozdat1"))->trigger();
            const QByteArray soubor = p.nastaveni();
            EXPECT_EQ(soubor.contains("[statistika]\r\nodehrano=0\r\nvyhral=0\r\nprohral=0\r\nnedohrano=1\r\n"), spusteno)
                << soubor.toStdString();
            if (!konec) {
                EXPECT_EQ(okno->Label14->text(), spusteno ? QStringLiteral("1") : QStringLiteral("0"));
            }
            QFile::remove(p.cestaNastaveni());
        }
    }
}

// Another copy of the game shares the settings file: a save adds this copy's
// game to the games that copy stored meanwhile, and the window then shows the
// record as the file holds it. A save that failed is made with the next one.
TEST_F(Statistiky, TheWindowShowsTheRecordAsStoredWithAnotherCopysGames)
{
    const QByteArray jinde = "[statistika]\r\nodehrano=2\r\nvyhral=2\r\nserie=2\r\nnejdelsiSerie=2\r\n";
    f->hra.hodit = 1000000;
    okno->show();
    auto nedohrana = [&] {   // started, paused and dealt anew
        f->Button1Click();
        f->Button1Click();
        f->Button2Click();
    };

    p.nastaveni(p.nastaveni() + jinde);
    nedohrana();
    EXPECT_EQ(f->ini->ReadInteger("statistika", "nedohrano", -1), 1);
    EXPECT_EQ(okno->Label11->text(), QStringLiteral("2"));
    EXPECT_EQ(okno->Label12->text(), QStringLiteral("2"));
    EXPECT_EQ(okno->Label14->text(), QStringLiteral("1"));
    EXPECT_EQ(okno->Label16->text(), QStringLiteral("2 (nejdelší 2)"));

    // A folder in the file's place: the game waits in memory, shown.
    const QByteArray pred = p.nastaveni();
    ASSERT_TRUE(QFile::remove(p.cestaNastaveni()));
    ASSERT_TRUE(QDir().mkdir(p.cestaNastaveni()));
    nedohrana();
    EXPECT_EQ(okno->Label14->text(), QStringLiteral("2"));
    ASSERT_TRUE(QDir().rmdir(p.cestaNastaveni()));
    p.nastaveni(pred);
    nedohrana();
    EXPECT_EQ(f->ini->ReadInteger("statistika", "nedohrano", -1), 3);
    EXPECT_NE(f->ini->ReadString("statistika", "hra3", ""), "");
    EXPECT_EQ(okno->Label14->text(), QStringLiteral("3"));
    EXPECT_TRUE(hlaseni.isEmpty());
}

TEST(Statistiky6, TheSentenceAndTheTempo)
{
    const std::vector<std::tuple<int, int, QString>> vety{
        {-1, 1000, "Zatím není změřena žádná vaše reakce; počítač hází po 1000 ms."},
        {450, 450, "Váš medián reakce je 450 ms a počítač hází po stejných 450 ms: jste stejně rychlí."},
        {800, 300, "Váš medián reakce je 800 ms, počítač hází po 300 ms: počítač je o 500 ms rychlejší než vy."},
        // Figures only a hand-edited file gives, worked out in full.
        {500, 2147483647, "Váš medián reakce je 500 ms, počítač hází po 2147483647 ms: jste o 2147483147 ms rychlejší než on."},
        {2147483647, 0, "Váš medián reakce je 2147483647 ms, počítač hází po 0 ms: počítač je o 2147483647 ms rychlejší než vy."},
    };
    for (const auto& [median, hodit, veta] : vety)
        EXPECT_EQ(TForm6::veta(median, hodit), veta) << median;
    const std::vector<std::pair<int, int>> tempa{{0, 0}, {24, 0}, {25, 50}, {412, 400}, {437, 450}, {4990, 5000}, {9000, 5000}, {2147483647, 5000}};
    for (const auto& [median, hodit] : tempa)
        EXPECT_EQ(TForm6::tempo(median), hodit) << median;
}

TEST_F(Statistiky, PlayingAtMyTempoStoresTheDelayAsTheSettingsDialogDoes)
{
    enum class Soubor { Zapisovatelny, Nezapisovat, ZapisSelze };
    for (Soubor soubor : {Soubor::Zapisovatelny, Soubor::Nezapisovat, Soubor::ZapisSelze}) {
        SCOPED_TRACE(static_cast<int>(soubor));
        f->hra.statistika.souhrn = zaznam();
        f->hra.hodit = 1000;
        f->nezapisovat = soubor == Soubor::Nezapisovat;
        if (soubor == Soubor::ZapisSelze)
            QFile::setPermissions(p.cestaNastaveni(), QFile::ReadOwner);
        const QByteArray pred = p.nastaveni();
        hlaseni.clear();
        okno->show();
        okno->Button2->click();
        QFile::setPermissions(p.cestaNastaveni(), QFile::ReadOwner | QFile::WriteOwner);
        if (soubor == Soubor::Zapisovatelny) {
            EXPECT_TRUE(hlaseni.isEmpty());
            EXPECT_TRUE(p.nastaveni().contains("\r\nhodit=500\r\n"));
            EXPECT_EQ(f->hra.hodit, 500);
            EXPECT_EQ(okno->Label10->text(),
                      QStringLiteral("Váš medián reakce je 500 ms a počítač hází po stejných 500 ms: jste stejně rychlí."));
        } else if (soubor == Soubor::Nezapisovat) {
            EXPECT_EQ(hlaseni, QStringList{QStringLiteral("Nové nastavení nelze zapsat do souboru %1, nastavení bude "
                                                          "tedy platné pouze do ukončení aplikace.")
                                               .arg(p.cestaNastaveni())});
            EXPECT_EQ(p.nastaveni(), pred);
            EXPECT_EQ(f->hra.hodit, 500);
        } else {
            EXPECT_EQ(hlaseni, QStringList{QStringLiteral("Unable to write to %1").arg(p.cestaNastaveni())});
            EXPECT_EQ(p.nastaveni(), pred);
            EXPECT_EQ(f->hra.hodit, 1000);   // nothing applied, as after a failed OK
        }
    }
}

TEST_F(Statistiky, VynulovatClearsAndStoresOnlyAfterYes)
{
    f->hra.statistika.souhrn = zaznam();
    QStringList otazky;
    for (bool ano : {false, true}) {
        okno->otazka = [&](const QString& text) {
            otazky << text;
            return ano;
        };
        okno->show();
        okno->Button1->click();
        EXPECT_EQ(f->hra.statistika.souhrn == game::Souhrn{}, ano);
    }
    EXPECT_EQ(otazky, QStringList(2, QStringLiteral("Opravdu chcete vynulovat všechny statistiky?")));
    EXPECT_TRUE(p.nastaveni().contains("[statistika]\r\nodehrano=0\r\nvyhral=0\r\n"));
    EXPECT_EQ(okno->Label11->text(), QStringLiteral("0"));
}

TEST(Graf, EachGamesPointLiesAboveOrBelowTheComputersLine)
{
    QImage obraz(345, 110, QImage::Format_RGB32);
    graf::kresli(obraz, {hra(300, 100, 0, 'h'), hra(-1, -1, 0, 'n'), hra(900, 100, 0, 'p')}, 600);
    std::vector<QPoint> body;
    std::vector<int> cara;
    for (int x = obraz.width() / 2; x < obraz.width(); ++x)   // right of the key
        for (int y = 0; y < obraz.height(); ++y) {
            if (obraz.pixelColor(x, y) == graf::BOD)
                body.emplace_back(x, y);
            if (obraz.pixelColor(x, y) == graf::CARA && std::find(cara.begin(), cara.end(), y) == cara.end())
                cara.push_back(y);
        }
    ASSERT_EQ(cara.size(), 1u) << "the delay is one straight line";
    ASSERT_FALSE(body.empty());
    // The two timed games are the last three places on the right; the middle one has no point.
    const int xMin = std::min_element(body.begin(), body.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); })->x();
    const int xMax = std::max_element(body.begin(), body.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); })->x();
    EXPECT_GT(xMin, obraz.width() * 9 / 10);
    // Time runs upwards: the faster game (300 ms, left) lies below the 600 ms line.
    for (const QPoint b : body)
        EXPECT_EQ(b.y() > cara[0], b.x() < (xMin + xMax) / 2) << b.x() << "," << b.y();
}

// A delay or a median far beyond what the settings dialog sets, which only a
// hand-edited file gives: a delay past the scale runs along its top, the
// games still spread below it; the slowest game sets the top of the scale.
TEST(Graf, FiguresAtTheEndOfIntKeepTheGamesApart)
{
    constexpr int INT = 2147483647;
    struct Pripad {
        std::deque<game::Partie> hry;   // a faster, then a slower game
        int hodit;
        bool caraNahore;                // the delay's line above both points
    };
    const Pripad pripady[] = {
        {{hra(300, 100, 0, 'h'), hra(900, 100, 0, 'p')}, INT, true},
        {{hra(300, 100, 0, 'h'), hra(900, 100, 0, 'p')}, 6000, true},
        {{hra(300, 100, 0, 'h'), hra(INT, 100, 0, 'p')}, 600, false},
        {{hra(1000000, 100, 0, 'h'), hra(INT, 100, 0, 'p')}, INT, false},   // the line through the slower point
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.hodit);
        QImage obraz(345, 110, QImage::Format_RGB32);
        graf::kresli(obraz, c.hry, c.hodit);
        // The two games are the last two places on the right: their points
        // apart, the slower one higher.
        int cara = -1;
        std::vector<QPoint> body;
        for (int x = obraz.width() * 9 / 10; x < obraz.width(); ++x)
            for (int y = 0; y < obraz.height(); ++y) {
                if (obraz.pixelColor(x, y) == graf::CARA)
                    cara = y;
                if (obraz.pixelColor(x, y) == graf::BOD)
                    body.emplace_back(x, y);
            }
        ASSERT_GE(cara, 0);
        ASSERT_FALSE(body.empty());
        const int stred = (body.front().x() + body.back().x()) / 2;
        int rychlejsi = obraz.height(), pomalejsi = obraz.height();
        for (const QPoint b : body)
            (b.x() < stred ? rychlejsi : pomalejsi) = std::min(b.x() < stred ? rychlejsi : pomalejsi, b.y());
        EXPECT_GT(rychlejsi, pomalejsi + 4);
        if (c.caraNahore) {
            EXPECT_LT(cara, pomalejsi);
        }
    }
}

// The key along the top stays clear of the delay's line and of the points,
// also when the slowest game or the delay sets the top of the scale, as
// "Hrát mým tempem" makes it.
TEST(Graf, TheKeyStaysClearOfTheLineAndThePoints)
{
    const std::vector<std::pair<std::deque<game::Partie>, int>> pripady{
        {{}, 1000},
        {{hra(2013, 998, 16, 'p')}, 2000},
        {{hra(4000, 998, 0, 'p')}, 4000},
        {{hra(5000, 998, 0, 'p')}, 0},
        {{hra(300, 200, 0, 'h')}, 5000},
    };
    for (const auto& [hry, hodit] : pripady) {
        SCOPED_TRACE(hodit);
        QImage obraz(345, 110, QImage::Format_RGB32);
        graf::kresli(obraz, hry, hodit);
        // Right of the key: the points of the latest games and the line.
        int cara = -1;
        int nejvyssi = obraz.height();
        for (int x = obraz.width() * 9 / 10; x < obraz.width(); ++x)
            for (int y = 0; y < obraz.height(); ++y) {
                if (obraz.pixelColor(x, y) == graf::CARA)
                    cara = y;
                if (obraz.pixelColor(x, y) == graf::BOD)
                    nejvyssi = std::min(nejvyssi, y);
            }
        ASSERT_GE(cara, 0);
        nejvyssi = std::min(nejvyssi, cara);
        // The key's text, in its colours, off the line's row.
        int klic = -1;
        for (int x = 0; x < obraz.width() * 8 / 10; ++x)
            for (int y = 0; y < obraz.height(); ++y)
                if (y != cara && (obraz.pixelColor(x, y) == graf::BOD || obraz.pixelColor(x, y) == graf::CARA))
                    klic = std::max(klic, y);
        ASSERT_GE(klic, 0);
        EXPECT_LT(klic, nejvyssi);
    }
}
