// The settings dialog and the card viewer, driven on a small program folder:
// two face sets and a few backs, each picture one distinct colour, so that
// what an image shows tells which file it came from.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QAbstractItemView>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

#include "cards/obrazky.h"
#include "game/karta.h"
#include "ui/TGroupBox.h"
#include "ui/TImage.h"
#include "ui/TSpinEdit.h"
#include "ui/TUpDown.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/vzhled.h"
#include "ui/zpravy.h"

namespace {

const QString STANDARDNI = QStringLiteral("Standardní");
const QString DRUHA = QStringLiteral("Druhá");
const std::string SEKCE = "nastaveni";

// Picture i (the `dec` numbering, 52 = "F") of a face set.
QRgb barvaLice(const QString& sada, int i)
{
    return qRgb(10 + 4 * i, sada == STANDARDNI ? 60 : 160, 90);
}

const std::vector<std::pair<QString, QRgb>> REVERZY = {
    {STANDARDNI + QStringLiteral(".bmp"), qRgb(20, 20, 200)},
    {QStringLiteral("moje.bmp"), qRgb(200, 20, 20)},
    {QStringLiteral("moje.nove.bmp"), qRgb(20, 200, 200)},
    {QStringLiteral("MOJE2.BMP"), qRgb(100, 100, 0)},
    {QStringLiteral(".skryty.bmp"), qRgb(100, 0, 100)},
};

QRgb barvaReverzu(const QString& soubor)
{
    for (const auto& [jmeno, barva] : REVERZY)
        if (jmeno == soubor)
            return barva;
    return 0;
}

QString kod(int i)
{
    std::string k;
    game::dec(i, k);
    return QString::fromStdString(k);
}

void obrazek(const QString& soubor, QRgb barva)
{
    QImage i(obrazky::SIRKA, obrazky::VYSKA, QImage::Format_RGB32);
    i.fill(barva);
    ASSERT_TRUE(i.save(soubor, "BMP")) << soubor.toStdString();
}

// The colour inside a card picture, clear of the error card's text.
QRgb barva(const QImage& i)
{
    return i.pixel(35, 10);
}

QImage chybovaKarta(const QString& text)
{
    QImage i = obrazky::prazdna();
    obrazky::chyba(i, text);
    return i;
}

bool stejne(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

void vyber(QComboBox* seznam, int i)
{
    seznam->setCurrentIndex(i);
    emit seznam->activated(i);
}

QByteArray obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where a window of this size stands in the middle of the desktop, with the
// designed frame about it.
QPoint stredPlochy(const QWidget& okno)
{
    QRect r(QPoint(), okna::vnejsi(okno.size()));
    r.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    return r.topLeft();
}

struct Zprava {
    QString text;
    zpravy::Druh druh;
};

class Dialogy : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(adresar.isValid());
        cesta = adresar.path() + u'/';
        QDir koren(cesta);
        for (const QString& sada : {STANDARDNI, DRUHA}) {
            ASSERT_TRUE(koren.mkpath(QStringLiteral("Averzy/") + sada));
            for (int i = 0; i <= 52; ++i)
                obrazek(lice(sada, i), barvaLice(sada, i));
        }
        ASSERT_TRUE(koren.mkpath(QStringLiteral("Averzy/.skryta")));
        ASSERT_TRUE(koren.mkpath(QStringLiteral("Reverzy/x.bmp")));
        QFile(cesta + QStringLiteral("Averzy/poznamka.txt")).open(QIODevice::WriteOnly);
        QFile(cesta + QStringLiteral("Reverzy/cti.txt")).open(QIODevice::WriteOnly);
        for (const auto& [jmeno, b] : REVERZY)
            obrazek(cesta + QStringLiteral("Reverzy/") + jmeno, b);

        zpravy::nahrada = [this](const QString& text, zpravy::Druh druh) { zpravy.push_back({text, druh}); };
        okno = std::make_unique<TForm1>(cesta);
        ASSERT_TRUE(okno->spusteno());
        ASSERT_EQ(Form1, okno.get());
        ASSERT_TRUE(zpravy.empty());
        nastaveni = std::make_unique<TForm2>();
        Form2 = nastaveni.get();
        prohlizec = std::make_unique<TForm3>();
        Form3 = prohlizec.get();
    }

    void TearDown() override
    {
        Form3 = nullptr;
        Form2 = nullptr;
        prohlizec.reset();
        nastaveni.reset();
        okno.reset();
        zpravy::nahrada = nullptr;
    }

    QString lice(const QString& sada, int i) const
    {
        return cesta + QStringLiteral("Averzy/") + sada + u'/' + kod(i) + QStringLiteral(".bmp");
    }
    QString dat() const { return cesta + QStringLiteral("Frndal.dat"); }
    TImage* obraz(int n) const { return okno->findChild<TImage*>(QStringLiteral("Image%1").arg(n)); }
    void zapis(const char* klic, const QString& hodnota)
    {
        okno->ini->WriteString(SEKCE, klic, hodnota.toStdString());
    }
    std::string cti(const char* klic) const { return okno->ini->ReadString(SEKCE, klic, "<chybí>"); }

    QTemporaryDir adresar;
    QString cesta;
    std::vector<Zprava> zpravy;
    std::unique_ptr<TForm1> okno;
    std::unique_ptr<TForm2> nastaveni;
    std::unique_ptr<TForm3> prohlizec;
};

// ---- The settings dialog ----

TEST_F(Dialogy, FieldsShowTheFileBroughtIntoTheirLimits)
{
    struct Pripad {
        const char* dat;      // nullptr: the key is missing
        const char* hodit;
        int spin1, spin2;
    };
    const Pripad pripady[] = {
        {"0", "9000", 1, 5000},
        {"99", "-5", 10, 0},
        {"3", "250", 3, 250},
        {"abc", "", 5, 1000},
        {nullptr, nullptr, 5, 1000},
    };
    // The variables in use are not what the fields show.
    okno->hra.dat = 7;
    okno->hra.hodit = 300;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.dat ? p.dat : "missing");
        QFile::remove(dat());
        if (p.dat)
            zapis("dat", QString::fromLatin1(p.dat));
        if (p.hodit)
            zapis("hodit", QString::fromLatin1(p.hodit));
        Form2->show();
        EXPECT_EQ(Form2->SpinEdit1->value(), p.spin1);
        EXPECT_EQ(Form2->SpinEdit2->value(), p.spin2);
        Form2->Button2->click();
    }
    EXPECT_EQ(okno->hra.dat, 7);
    EXPECT_EQ(okno->hra.hodit, 300);
}

TEST_F(Dialogy, OkStoresAppliesAndRedrawsWithTheShownValues)
{
    zapis("dat", QStringLiteral("0"));
    zapis("hodit", QStringLiteral("9000"));
    zapis("averz", QStringLiteral("druhá"));   // letter case does not matter
    zapis("reverz", QStringLiteral("MOJE"));
    okno->hra.dat = 7;
    okno->hra.hodit = 300;

    Form2->show();
    EXPECT_EQ(Form2->ComboBox1->currentText(), DRUHA);
    EXPECT_EQ(Form2->ComboBox2->currentText(), QStringLiteral("moje"));
    EXPECT_EQ(barva(Form2->Image1->obraz), barvaLice(DRUHA, Form2->UpDown1->position()));
    EXPECT_EQ(barva(Form2->Image2->obraz), barvaReverzu(QStringLiteral("moje.bmp")));

    QTest::keyClick(Form2, Qt::Key_Return);   // OK is the default button

    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Form2->result(), QDialog::Accepted);
    EXPECT_TRUE(zpravy.empty());
    EXPECT_EQ(cti("dat"), "1");
    EXPECT_EQ(cti("hodit"), "5000");
    EXPECT_EQ(cti("averz"), DRUHA.toStdString());
    EXPECT_EQ(cti("reverz"), "moje");
    EXPECT_EQ(okno->hra.dat, 1);
    EXPECT_EQ(okno->hra.hodit, 5000);
    EXPECT_EQ(okno->averz, DRUHA);
    EXPECT_EQ(okno->reverz, QStringLiteral("moje"));

    EXPECT_EQ(barva(okno->Image13->obraz), barvaReverzu(QStringLiteral("moje.bmp")));
    EXPECT_EQ(barva(okno->Image12->obraz), barvaLice(DRUHA, 52));   // the heap is empty after a deal
    const game::Stul& s = okno->hra.stul;
    const game::Hromadka* hromadky[] = {&s.pocitac1, &s.pocitac2, &s.pocitac3, &s.pocitac4, &s.pocitac5,
                                        &s.hrac5, &s.hrac4, &s.hrac3, &s.hrac2, &s.hrac1};
    for (int n = 2; n <= 11; ++n) {
        const QString vrch = QString::fromStdString(hromadky[n - 2]->vrch());
        int i = 0;
        while (kod(i) != vrch)
            ++i;
        // The top card's face covers the middle of its pile image whatever lies beneath.
        EXPECT_EQ(obraz(n)->obraz.pixel(35, 60), barvaLice(DRUHA, i)) << "Image" << n;
    }
    EXPECT_EQ(barva(obraz(14)->obraz), barvaReverzu(QStringLiteral("moje.bmp")));   // the stock
}

TEST_F(Dialogy, UnfinishedNumberCountsAsTheLowerLimit)
{
    Form2->show();
    Form2->SpinEdit1->findChild<QLineEdit*>()->setText(QString());
    Form2->SpinEdit2->findChild<QLineEdit*>()->setText(QStringLiteral("-"));
    Form2->Button1->click();
    EXPECT_EQ(cti("dat"), "1");
    EXPECT_EQ(cti("hodit"), "0");
    EXPECT_EQ(okno->hra.dat, 1);
    EXPECT_EQ(okno->hra.hodit, 0);
}

// Keys typed into a field stay as typed; leaving the field, or OK, brings the
// number to the nearer limit, and a text that is no number to the lower one.
TEST_F(Dialogy, TypedNumbersAreClampedWhenTheFieldIsLeft)
{
    struct Pripad {
        int pole;               // 1 SpinEdit1 (1 .. 10), 2 SpinEdit2 (0 .. 5000)
        const char* psano;      // typed over the whole text
        const char* zustane;    // what the field shows while it keeps the focus
        int hodnota;            // after leaving it
    };
    const Pripad pripady[] = {
        {2, "9000", "9000", 5000}, {1, "15", "15", 10},  {1, "0", "0", 1},     {2, "250", "250", 250},
        {1, "-", "-", 1},          {2, "", "", 0},       {1, "7x", "7", 7},    {2, "99999999999", "99999999999", 5000},
        {1, "-3", "-3", 1},        {2, "+12", "+12", 12},
    };
    Form2->show();
    Form2->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.psano);
        QSpinBox* pole = p.pole == 1 ? Form2->SpinEdit1 : Form2->SpinEdit2;
        QSpinBox* jine = p.pole == 1 ? Form2->SpinEdit2 : Form2->SpinEdit1;
        pole->setFocus();
        QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pole, Qt::Key_Delete);
        QTest::keyClicks(pole, QString::fromLatin1(p.psano));
        EXPECT_EQ(pole->findChild<QLineEdit*>()->text(), QString::fromLatin1(p.zustane));
        jine->setFocus();
        EXPECT_EQ(pole->value(), p.hodnota);
        EXPECT_EQ(pole->findChild<QLineEdit*>()->text(), QString::number(p.hodnota));
    }

    // Typed and confirmed at once: OK takes the text as the player left it.
    QTest::keyClick(Form2->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Form2->SpinEdit1, QStringLiteral("15"));
    QTest::keyClick(Form2->SpinEdit2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Form2->SpinEdit2, QStringLiteral("9000"));
    Form2->Button1->click();
    EXPECT_EQ(cti("dat"), "10");
    EXPECT_EQ(cti("hodit"), "5000");
    EXPECT_EQ(okno->hra.dat, 10);
    EXPECT_EQ(okno->hra.hodit, 5000);
}

TEST_F(Dialogy, ArrowKeysStepWithinTheLimits)
{
    struct Pripad {
        int pole;
        int od;
        Qt::Key klavesa;
        int kam;
    };
    Form2->show();
    for (const Pripad& p : {Pripad{1, 10, Qt::Key_Up, 10}, Pripad{1, 10, Qt::Key_Down, 9},
                            Pripad{1, 1, Qt::Key_Down, 1}, Pripad{2, 5000, Qt::Key_Up, 5000},
                            Pripad{2, 0, Qt::Key_Down, 0}, Pripad{2, 0, Qt::Key_Up, 1}}) {
        QSpinBox* pole = p.pole == 1 ? Form2->SpinEdit1 : Form2->SpinEdit2;
        pole->setValue(p.od);
        QTest::keyClick(pole, p.klavesa);
        EXPECT_EQ(pole->value(), p.kam) << p.pole << ' ' << p.od;
    }
    Form2->Button2->click();
}

TEST_F(Dialogy, FaceSetMissingFromTheListAppliesTheEmptyName)
{
    for (const QString& averz : {QStringLiteral("Nic"), QStringLiteral("../Averzy/Druhá"), QString()}) {
        SCOPED_TRACE(averz.toStdString());
        zapis("averz", averz);
        Form2->show();
        EXPECT_EQ(Form2->ComboBox1->currentIndex(), -1);
        EXPECT_EQ(Form2->ComboBox1->currentText(), QString());
        const QString k = kod(Form2->UpDown1->position());
        EXPECT_TRUE(stejne(Form2->Image1->obraz, chybovaKarta(k + QStringLiteral(".bmp"))));
        Form2->Button1->click();
        EXPECT_FALSE(Form2->isVisible());
        EXPECT_EQ(cti("averz"), "");
        EXPECT_EQ(okno->averz, QString());
        EXPECT_TRUE(stejne(okno->Image12->obraz, chybovaKarta(QStringLiteral("F.bmp"))));
    }
}

TEST_F(Dialogy, OkWithAnUnwritableFileAppliesWithoutWriting)
{
    okno->nezapisovat = true;
    const QByteArray pred = obsah(dat());
    Form2->show();
    vyber(Form2->ComboBox1, Form2->ComboBox1->findText(DRUHA));
    vyber(Form2->ComboBox2, Form2->ComboBox2->findText(QStringLiteral("MOJE2")));
    Form2->SpinEdit1->setValue(9);
    Form2->SpinEdit2->setValue(50);
    Form2->Button1->click();

    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, QStringLiteral("Nové nastavení nelze zapsat do souboru ") + dat()
                                  + QStringLiteral(", nastavení bude tedy platné pouze do ukončení aplikace."));
    EXPECT_EQ(zpravy[0].druh, zpravy::Druh::Zprava);
    EXPECT_EQ(obsah(dat()), pred);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(okno->hra.dat, 9);
    EXPECT_EQ(okno->hra.hodit, 50);
    EXPECT_EQ(okno->averz, DRUHA);
    EXPECT_EQ(okno->reverz, QStringLiteral("MOJE2"));
    EXPECT_EQ(barva(okno->Image13->obraz), barvaReverzu(QStringLiteral("MOJE2.BMP")));

    // The next opening shows the file again, not the values in use.
    Form2->show();
    EXPECT_EQ(Form2->SpinEdit1->value(), 5);
    EXPECT_EQ(Form2->ComboBox1->currentText(), STANDARDNI);
    EXPECT_EQ(Form2->ComboBox2->currentText(), STANDARDNI);
}

TEST_F(Dialogy, FailingWriteIsReportedAndNothingApplied)
{
    // The file became unwritable after start-up: a folder stands in its place.
    ASSERT_TRUE(QFile::remove(dat()));
    ASSERT_TRUE(QDir(cesta).mkdir(QStringLiteral("Frndal.dat")));
    const int datPred = okno->hra.dat, hoditPred = okno->hra.hodit;
    const QImage reverzPred = okno->Image13->obraz;

    Form2->show();
    vyber(Form2->ComboBox1, Form2->ComboBox1->findText(DRUHA));
    vyber(Form2->ComboBox2, Form2->ComboBox2->findText(QStringLiteral("moje")));
    Form2->SpinEdit1->setValue(9);
    Form2->SpinEdit2->setValue(50);
    Form2->Button1->click();

    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].druh, zpravy::Druh::Chyba);
    EXPECT_EQ(zpravy[0].text, QStringLiteral("Unable to write to ") + dat());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(okno->hra.dat, datPred);
    EXPECT_EQ(okno->hra.hodit, hoditPred);
    EXPECT_EQ(okno->averz, STANDARDNI);
    EXPECT_EQ(okno->reverz, STANDARDNI);
    EXPECT_EQ(okno->Image13->obraz, reverzPred);
    Form2->Button2->click();
}

// A name the settings file cannot hold, which the lists no longer offer but
// an earlier listing could: OK stores none of the four keys, not even the
// numbers written before the name, and puts nothing in force.
TEST_F(Dialogy, ANameTheFileCannotHoldStoresNothing)
{
    const QString karty = QStringLiteral("Карты");
    ASSERT_TRUE(QDir(cesta).mkpath(QStringLiteral("Averzy/") + karty));
    const QByteArray pred = obsah(dat());
    const int datPred = okno->hra.dat, hoditPred = okno->hra.hodit;

    Form2->show();
    ASSERT_EQ(Form2->ComboBox1->findText(karty), -1);
    Form2->ComboBox1->addItem(karty);
    vyber(Form2->ComboBox1, Form2->ComboBox1->findText(karty));
    Form2->SpinEdit1->setValue(9);
    Form2->SpinEdit2->setValue(50);
    Form2->Button1->click();

    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, QStringLiteral("Unable to write to ") + dat());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(obsah(dat()), pred);
    EXPECT_EQ(okno->hra.dat, datPred);
    EXPECT_EQ(okno->hra.hodit, hoditPred);
    EXPECT_EQ(okno->averz, STANDARDNI);
    Form2->Button2->click();
}

TEST_F(Dialogy, StornoChangesNothing)
{
    zapis("dat", QStringLiteral("4"));
    const QByteArray pred = obsah(dat());
    const QImage hromadaPred = okno->Image12->obraz, reverzPred = okno->Image13->obraz;
    const int datPred = okno->hra.dat, hoditPred = okno->hra.hodit;

    Form2->show();
    vyber(Form2->ComboBox1, Form2->ComboBox1->findText(DRUHA));
    vyber(Form2->ComboBox2, Form2->ComboBox2->findText(QStringLiteral("moje")));
    Form2->SpinEdit1->setValue(9);
    Form2->SpinEdit2->setValue(50);
    QTest::keyClick(Form2, Qt::Key_Escape);   // Esc is no Storno
    EXPECT_TRUE(Form2->isVisible());
    Form2->Button2->click();

    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Form2->result(), QDialog::Rejected);
    EXPECT_TRUE(zpravy.empty());
    EXPECT_EQ(obsah(dat()), pred);
    EXPECT_EQ(okno->hra.dat, datPred);
    EXPECT_EQ(okno->hra.hodit, hoditPred);
    EXPECT_EQ(okno->averz, STANDARDNI);
    EXPECT_EQ(okno->reverz, STANDARDNI);
    EXPECT_EQ(okno->Image12->obraz, hromadaPred);
    EXPECT_EQ(okno->Image13->obraz, reverzPred);

    Form2->show();
    EXPECT_EQ(Form2->SpinEdit1->value(), 4);
    EXPECT_EQ(Form2->SpinEdit2->value(), 1000);
    EXPECT_EQ(Form2->ComboBox1->currentText(), STANDARDNI);
    EXPECT_EQ(Form2->ComboBox2->currentText(), STANDARDNI);
}

// In a race between two people no computer plays: its delay cannot be
// changed while the dialog is open or opened, and OK keeps it as stored.
TEST_F(Dialogy, TheComputersDelayIsOutOfPlayInANetworkGame)
{
    struct : game::Spojka {
        void posli(const game::Oznameni&) override {}
        void posli(const game::Pozadavek&) override {}
    } nikam;
    zapis("hodit", QStringLiteral("700"));
    Form2->show();
    EXPECT_TRUE(Form2->GroupBox1->isEnabled());
    okno->hra.protiCloveku(game::Ucastnik::Hostitel, nikam);
    emit okno->zmeneno();
    EXPECT_FALSE(Form2->SpinEdit2->isEnabled());
    EXPECT_FALSE(Form2->GroupBox1->toolTip().isEmpty());
    Form2->Button1->click();
    EXPECT_EQ(cti("hodit"), "700");

    Form2->show();
    EXPECT_FALSE(Form2->SpinEdit2->isEnabled()) << "opened during the race";
    okno->hra.protiPocitaci();
    emit okno->zmeneno();
    EXPECT_TRUE(Form2->SpinEdit2->isEnabled());
    EXPECT_TRUE(Form2->GroupBox1->toolTip().isEmpty());
}

TEST_F(Dialogy, ListsOfFaceSetsAndBacks)
{
    struct Pripad {
        const char* jmeno;
        const char* vysledek;
    };
    for (const Pripad& p : {Pripad{"Standardní.bmp", "Standardní"}, Pripad{"moje.nove.bmp", "moje"},
                            Pripad{"bez", "bez"}, Pripad{".bmp", ""}, Pripad{"", ""}})
        EXPECT_EQ(Form2->depr(QString::fromUtf8(p.jmeno)), QString::fromUtf8(p.vysledek)) << p.jmeno;

    // Names the game refuses: chosen, they would show only error cards; and
    // names the settings file cannot hold: chosen, they could not be stored.
    for (const char* sada : {"Averzy/a\\b", "Averzy/Karty ♠", "Averzy/Карты", "Averzy/A\nB"})
        ASSERT_TRUE(QDir(cesta).mkpath(QString::fromUtf8(sada)));
    for (const char* reverz : {"Reverzy/c\\d.bmp", "Reverzy/A ♠.bmp", "Reverzy/A\nB.bmp"})
        obrazek(cesta + QString::fromUtf8(reverz), qRgb(1, 2, 3));

    Form2->show();
    QStringList sady, reverzy;
    for (int i = 0; i < Form2->ComboBox1->count(); ++i)
        sady << Form2->ComboBox1->itemText(i);
    for (int i = 0; i < Form2->ComboBox2->count(); ++i)
        reverzy << Form2->ComboBox2->itemText(i);
    // Folders only and no hidden ones for the faces; for the backs every entry
    // ending in ".bmp", in the order Windows lists names; for both only names
    // the game accepts (".skryty.bmp" would be the empty name).
    EXPECT_EQ(sady, (QStringList{DRUHA, STANDARDNI}));
    EXPECT_EQ(reverzy, (QStringList{QStringLiteral("moje"), QStringLiteral("moje"), QStringLiteral("MOJE2"),
                                    STANDARDNI, QStringLiteral("x")}));

    struct Volba {
        int polozka;
        QImage ocekavany;
    };
    auto jednobarevny = [](QRgb b) {
        QImage i = obrazky::prazdna();
        i.fill(b);
        return i;
    };
    const Volba volby[] = {
        {0, jednobarevny(barvaReverzu(QStringLiteral("moje.bmp")))},
        {1, jednobarevny(barvaReverzu(QStringLiteral("moje.bmp")))},   // moje.nove.bmp shows as moje
        {2, jednobarevny(barvaReverzu(QStringLiteral("MOJE2.BMP")))},
        {4, chybovaKarta(QStringLiteral("x.bmp"))},                      // a folder is no picture
    };
    for (const Volba& v : volby) {
        vyber(Form2->ComboBox2, v.polozka);
        EXPECT_TRUE(stejne(Form2->Image2->obraz, v.ocekavany)) << v.polozka;
    }
}

TEST_F(Dialogy, PreviewArrowsStopAtBothEndsAndKeepTheirPlace)
{
    TUpDown* sipky = Form2->UpDown1;
    sipky->setPosition(52);
    Form2->show();
    EXPECT_EQ(barva(Form2->Image1->obraz), barvaLice(STANDARDNI, 52));   // F.bmp

    Form2->Image1->obraz.fill(Qt::black);
    sipky->tlacitko(true)->click();
    EXPECT_EQ(sipky->position(), 52);
    EXPECT_EQ(barva(Form2->Image1->obraz), qRgb(0, 0, 0));   // nothing refreshed
    sipky->tlacitko(false)->click();
    EXPECT_EQ(sipky->position(), 51);
    EXPECT_EQ(barva(Form2->Image1->obraz), barvaLice(STANDARDNI, 51));   // Ad.bmp

    // Choosing a set does not move the preview; the next opening starts where it was.
    vyber(Form2->ComboBox1, Form2->ComboBox1->findText(DRUHA));
    EXPECT_EQ(barva(Form2->Image1->obraz), barvaLice(DRUHA, 51));
    Form2->Button2->click();
    Form2->show();
    EXPECT_EQ(sipky->position(), 51);
    EXPECT_EQ(barva(Form2->Image1->obraz), barvaLice(STANDARDNI, 51));

    sipky->setPosition(0);
    Form2->Image1->obraz.fill(Qt::black);
    sipky->tlacitko(false)->click();
    EXPECT_EQ(sipky->position(), 0);
    EXPECT_EQ(barva(Form2->Image1->obraz), qRgb(0, 0, 0));
    Form2->Button2->click();
}

// "Počítačový hráč" is a classic group box: a dark line with a light one
// inside it all round, the caption set into the top edge, and the delay's
// label and field inside, clear of both.
TEST_F(Dialogy, GroupBoxFramesItsControlsBelowItsCaption)
{
    Form2->show();
    const TGroupBox* box = Form2->GroupBox1;
    const QImage dialog = Form2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r = box->geometry();
    auto bod = [&](int x, int y) { return dialog.pixel(r.x() + x, r.y() + y); };
    const QRgb zelena = qRgb(0, 128, 0), stin = qRgb(128, 128, 128), svetlo = qRgb(255, 255, 255);

    // The top edge, found down the column near the right end.
    int horni = 0;
    while (horni < r.height() && bod(r.width() - 10, horni) == zelena)
        ++horni;
    ASSERT_LT(horni, 10);
    EXPECT_EQ(bod(r.width() - 10, horni), stin);
    EXPECT_EQ(bod(r.width() - 10, horni + 1), svetlo);
    for (int y = horni + 2; y < r.height() - 2; ++y) {
        EXPECT_EQ(bod(0, y), stin) << y;
        EXPECT_EQ(bod(1, y), svetlo) << y;
        EXPECT_EQ(bod(r.width() - 2, y), stin) << y;
        EXPECT_EQ(bod(r.width() - 1, y), svetlo) << y;
    }
    for (int x = 2; x < r.width() - 2; ++x) {
        EXPECT_EQ(bod(x, r.height() - 2), stin) << x;
        EXPECT_EQ(bod(x, r.height() - 1), svetlo) << x;
    }

    // The caption's ink lies above and below the top edge, which breaks off
    // for it, and ends above the controls.
    const int sirka = QFontMetrics(box->font()).horizontalAdvance(box->title());
    int nad = 0, pod = 0, dole = 0, cara = 0;
    for (int x = 8; x < 8 + sirka; ++x) {
        for (int y = 0; y < Form2->SpinEdit2->y(); ++y)
            if (qGray(bod(x, y)) < 60) {
                nad += y < horni;
                pod += y > horni + 1;
                dole = std::max(dole, y);
            }
        cara += bod(x, horni) == stin;
    }
    EXPECT_GT(nad, 0);
    EXPECT_GT(pod, 0);
    EXPECT_LT(cara, sirka / 2);
    EXPECT_LT(dole, Form2->SpinEdit2->y());
    EXPECT_LT(dole, Form2->Label3->y());
    for (const QWidget* w : {static_cast<const QWidget*>(Form2->Label3), static_cast<const QWidget*>(Form2->SpinEdit2),
                             static_cast<const QWidget*>(Form2->Label4)}) {
        EXPECT_EQ(w->parentWidget(), box);
        EXPECT_TRUE(QRect(2, horni + 2, r.width() - 4, r.height() - horni - 4).contains(w->geometry()))
            << w->objectName().toStdString();
    }
    EXPECT_EQ(Form2->SpinEdit2->geometry(), QRect(81, 16, 57, 22));
    Form2->Button2->click();
}

// The dialog comes up in the middle of the desktop, wherever the table is;
// moved by the player, it reopens where it was left.
TEST_F(Dialogy, DialogOpensInTheMiddleOfTheDesktopThenWhereItWasLeft)
{
    okno->move(0, 0);
    okno->show();
    TForm2 dialog(okno.get());
    dialog.show();
    EXPECT_EQ(dialog.pos(), stredPlochy(dialog));

    // The window manager moves it: no move() of the program's own.
    dialog.windowHandle()->setFramePosition(QPoint(40, 50));
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog.pos(), QPoint(40, 50));
    dialog.Button2->click();
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.pos(), QPoint(40, 50));
    dialog.Button2->click();
}

// ---- The card viewer ----

TEST_F(Dialogy, ViewerOpensInTheMiddleOfTheDesktop)
{
    okno->move(0, 0);
    okno->show();
    TForm3 prohlizec(okno.get());
    prohlizec.show();
    EXPECT_EQ(prohlizec.pos(), stredPlochy(prohlizec));
    prohlizec.Button1->click();
}

// The viewer has no default button: Enter closes nothing, wherever the focus is.
TEST_F(Dialogy, EnterDoesNothingInTheViewer)
{
    Form3->show();
    for (QWidget* kde : {static_cast<QWidget*>(Form3), static_cast<QWidget*>(Form3->Button1),
                         static_cast<QWidget*>(Form3->ComboBox1)})
        for (const Qt::Key klavesa : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(kde, klavesa);
            EXPECT_TRUE(Form3->isVisible()) << kde->objectName().toStdString() << ' ' << klavesa;
            Form3->show();
        }
    Form3->Button1->click();
}

// The 53 cards drop down as a short list that scrolls, not as a column
// taller than the screen.
TEST_F(Dialogy, ViewerListDropsDownAsAShortScrollingList)
{
    Form3->show();
    QComboBox* seznam = Form3->ComboBox1;
    seznam->showPopup();
    QWidget* popup = seznam->view()->window();
    ASSERT_TRUE(popup->isVisible());
    const int radek = seznam->view()->sizeHintForRow(0);
    EXPECT_LE(popup->height(), 12 * radek + 12) << popup->height();
    EXPECT_GE(popup->height(), 6 * radek) << popup->height();
    EXPECT_GT(seznam->view()->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(seznam->view()->verticalScrollBar()->isVisible());
    seznam->hidePopup();
    Form3->Button1->click();
}

TEST_F(Dialogy, ViewerCountsMissingPicturesOnEveryShowing)
{
    struct Pripad {
        const char* nazev;
        std::function<void()> priprava;
        const char* popisek;
    };
    const Pripad pripady[] = {
        {"complete", [] {}, "Chyb: 0 z 53"},
        {"no F.bmp", [this] { QFile::remove(lice(STANDARDNI, 52)); }, "Chyb: 1 z 53"},
        {"0a.bmp no picture",
         [this] {
             QFile f(lice(STANDARDNI, 32));
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write("BM nonsense");
         },
         "Chyb: 2 z 53"},
        {"folder missing", [this] { QDir(cesta + QStringLiteral("Averzy/") + STANDARDNI).removeRecursively(); },
         "Chyb: 53 z 53"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        p.priprava();
        Form3->show();
        EXPECT_EQ(Form3->Label1->text(), QString::fromLatin1(p.popisek));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        Form3->Button1->click();
        EXPECT_FALSE(Form3->isVisible());
    }
}

TEST_F(Dialogy, ViewerShowsTheChosenCardOfTheFaceSetInUse)
{
    okno->averz = DRUHA;
    QFile::remove(lice(DRUHA, 52));
    Form3->show();
    EXPECT_EQ(Form3->ComboBox1->currentText(), QStringLiteral("2 herce"));
    EXPECT_EQ(barva(Form3->Image1->obraz), barvaLice(DRUHA, 0));

    // Every item names the card `dec` gives for its place.
    const QString barvy[] = {QStringLiteral("herce"), QStringLiteral("káry"), QStringLiteral("piky"),
                             QStringLiteral("kříže")};
    ASSERT_EQ(Form3->ComboBox1->count(), 53);
    for (int i = 0; i < 52; ++i) {
        const QString k = kod(i);
        const QString hodnost = k[0] == u'0' ? QStringLiteral("10") : k.left(1);
        EXPECT_EQ(Form3->ComboBox1->itemText(i), hodnost + u' ' + barvy[k[1].unicode() - 'a']);
    }
    EXPECT_EQ(Form3->ComboBox1->itemText(52), QStringLiteral("Prázdné"));

    vyber(Form3->ComboBox1, Form3->ComboBox1->findText(QStringLiteral("10 herce")));
    EXPECT_EQ(barva(Form3->Image1->obraz), barvaLice(DRUHA, 32));   // 0a.bmp
    EXPECT_EQ(Form3->UpDown1->position(), 32);
    vyber(Form3->ComboBox1, 52);
    EXPECT_TRUE(stejne(Form3->Image1->obraz, chybovaKarta(QStringLiteral("F.bmp"))));
}

TEST_F(Dialogy, ViewerArrowsStepThroughTheListAndStopAtBothEnds)
{
    struct Krok {
        int od;
        bool dalsi;
        int kam;
    };
    Form3->show();
    TUpDown* sipky = Form3->UpDown1;
    for (const Krok& k : {Krok{0, false, 0}, Krok{0, true, 1}, Krok{51, true, 52}, Krok{52, true, 52},
                          Krok{52, false, 51}}) {
        vyber(Form3->ComboBox1, k.od);
        ASSERT_EQ(sipky->position(), k.od);
        sipky->tlacitko(k.dalsi)->click();
        EXPECT_EQ(Form3->ComboBox1->currentIndex(), k.kam) << k.od << (k.dalsi ? " right" : " left");
        EXPECT_EQ(sipky->position(), k.kam);
        EXPECT_EQ(barva(Form3->Image1->obraz), barvaLice(STANDARDNI, k.kam));
    }

    // Closing and reopening keeps the card.
    vyber(Form3->ComboBox1, 40);
    Form3->Button1->click();
    Form3->Image1->obraz.fill(Qt::black);
    Form3->show();
    EXPECT_EQ(Form3->ComboBox1->currentIndex(), 40);
    EXPECT_EQ(sipky->position(), 40);
    EXPECT_EQ(barva(Form3->Image1->obraz), barvaLice(STANDARDNI, 40));
    Form3->Button1->click();
}

}  // namespace
