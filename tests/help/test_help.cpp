// The help and the about window: their texts, the help window's layout on
// resizing, the links and the emblem.

#include <QDesktopServices>
#include <QImageWriter>
#include <QBuffer>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QUrl>
#include <QUrlQuery>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/TImage.h"
#include "ui/TLinkLabel.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/vzhled.h"
#include "ui/znak.h"

// Failed comparisons of texts show the texts.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Each block of a QTextDocument is one paragraph of the text, not one wrapped line on screen, so
// the list matches the text line for line at any window width.
QStringList radky(const QTextDocument* d)
{
    QStringList r;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        r << b.text();
    return r;
}

// The window's help text, lines numbered from 1 as the player counts them.
class Napoveda : public ::testing::Test {
protected:
    // sirka and vyska follow the window's outer size as it is resized (the resize test reads them
    // back), so each test sets the designed 359 × 335 before building a window rather than rely on
    // what an earlier test left.
    void SetUp() override
    {
        sirka = 359;
        vyska = 335;
        okno = std::make_unique<TForm4>();
        text = radky(okno->Memo1->document());
    }
    // Lines prvni to posledni inclusive, counted from 1: od(69, 77) is mid(68, 9), nine lines. mid
    // clips at the end of the list, so a text that is too short gives a shorter list and the
    // comparison fails instead of reading past the end.
    QStringList od(int prvni, int posledni) const { return text.mid(prvni - 1, posledni - prvni + 1); }

    std::unique_ptr<TForm4> okno;
    QStringList text;
};

TEST_F(Napoveda, HasItsLinesAndTheQuotedPassagesAtTheirPlaces)
{
    ASSERT_GE(text.size(), 136);   // passages about later windows follow
    const QString menu = QString::fromUtf8(R"(- Nabídky - "Soubor" - "Rozdat" - Počítač rozdá karty.
                                  - "Start" - Odstartuje hru (doporučuji použít tlačítko na hracím poli a mezerník).
                                  - "Stop" - Zastaví hru - poté můžete změnit nastavení nebo znovu rozdat karty.
                                  - "Pokračovat" - Znovu spustí rozehranou hru.
                                  - "Prohlédnout karty..." - Otevře níže popsané okno "Prohlížení karet".
                                  - "Nastavení..." - Otevře níže popsané okno "Nastavení Frndala".
                                  - "Konec" - Ukončí celou hru.
                - "Nápověda" - "Index" - Otevře nápovědu (toto okno).
                                       - "O hře Frndal..." - Otevře okno s informacemi o hře Frndal.)");
    const QString nastaveni = QString::fromUtf8(R"(Tlačítkem "OK" změny uložíte a tlačítkem "Storno" je zrušíte. Při problémech s nastavením
vyskoušejte smazat soubor "Frndal.dat" v cestě programu a tím uvedete program do původního
nastavení.)");
    const QString karty = QString::fromUtf8(R"(ve formátu .bmp. U averzů musí být názvy souborů vytvořeny podle následujícího klíče:
1. znak:
2=2
3=3
4=4
5=5
6=6
7=7
8=8
9=9
0=10
J=J
Q=Q
K=K
A=A

2. znak:
a=herce
b=káry
c=piky
d=kříže

Výjimku tvoří soubor "F.bmp", ve kterém je uložen obrázek prázdného místa.
Tyto soubory potom uložte (zkopírujte) do cesty: "<cesta Frndala>\Averzy\<název averzů>",
kde texty v lomených závorkách nahraďte skutečností (název averzů se bude zobrazovat
v nastavení Frndala).

U reverzů je situace jednodušší, stačí totiž vytvořit obrázek s popsanými parametry a uložit
pod názvem, který se bude zobrazovat v nastavení Frndala, do cesty "<cesta Frndala>\Reverzy",
kde opět texty v lomených závorkách opět nahraďte skutečností.)");
    // The raw strings keep the menu's leading spaces, so splitting them at newlines checks each
    // line's indentation as well as its words. 69..77 is nine lines, one per line of menu;
    // 105..134 is thirty, the naming key with its empty line included.
    EXPECT_EQ(od(69, 77), menu.split(u'\n'));
    EXPECT_EQ(od(95, 97), nastaveni.split(u'\n'));
    EXPECT_EQ(od(105, 134), karty.split(u'\n'));
}

TEST_F(Napoveda, SectionsOpenAtTheirLinesWithEmptyLinesBetween)
{
    ASSERT_GE(text.size(), 136);   // passages about later windows follow
    const std::pair<int, const char*> nadpisy[] = {
        {44, "U počítačové verze je pár změn:"},
        {53, "Rozdávání karet:"},
        {60, "Vlastní hra:"},
        {62, "Hlavní okno (\"Frndal\"):"},
        {79, "Okno \"Prohlížení karet\":"},
        {85, "Okno \"Nastavení Frndala\":"},
        {100, "Jak si vyrobit karty:"},
    };
    for (const auto& [radek, nadpis] : nadpisy)
        EXPECT_EQ(text[radek - 1], QString::fromUtf8(nadpis)) << "line " << radek;
    EXPECT_TRUE(text[5].startsWith(QString::fromUtf8(
        "Hra Frndal je, jak jste si již možná přečetli v okně \"O hře Frndal\", především o postřehu a rychlosti.")));

    // Outside the quoted naming key only the gaps between sections are empty,
    // so a section that grew or shrank shows up here.
    const QList<int> prazdne = {4, 5, 42, 43, 51, 52, 58, 59, 61, 78, 84, 98, 99};
    for (int radek = 1; radek <= 136; ++radek) {
        if (radek >= 105 && radek <= 134)
            continue;
        EXPECT_EQ(text[radek - 1].trimmed().isEmpty(), prazdne.contains(radek)) << "line " << radek;
    }
    EXPECT_TRUE(text[134].contains(QString::fromUtf8("reverzy")));
}

TEST_F(Napoveda, ThePassageOnTheStatisticsWindowFollowsTheDesignedText)
{
    const qsizetype nadpis = text.indexOf(QString::fromUtf8("Okno \"Statistiky hry Frndal\":"));
    ASSERT_GE(nadpis, 137);
    EXPECT_TRUE(text[nadpis - 1].isEmpty());
    // Joining from the heading to the end lets each word sit on any line of the passage, however
    // it wraps.
    const QString pasaz = text.mid(nadpis).join(u'\n');
    for (const char* slovo : {"F3", "\"Hrát mým tempem\"", "\"Vynulovat\"", "\"Zavřít\"", "Frndal.dat"})
        EXPECT_TRUE(pasaz.contains(QString::fromUtf8(slovo))) << slovo;
}

// The help window's controls at the designed size, in client coordinates.
struct Rozlozeni {
    QRect tlacitko, popisek, posta, web, text;
};

Rozlozeni rozlozeni(const TForm4& o)
{
    return {o.Button1->geometry(), o.Label1->geometry(), o.LinkLabel1->geometry(), o.LinkLabel2->geometry(),
            o.Memo1->geometry()};
}

TEST(NapovedaVelikost, ControlsFollowTheEdgesThroughASeriesOfResizes)
{
    sirka = 359;
    vyska = 335;
    TForm4 okno;
    okno.show();
    // The designed client rectangles; every step below is measured against these.
    const Rozlozeni navrh{{257, 272, 91, 25}, {8, 253, 206, 13}, {8, 269, 101, 13}, {8, 285, 156, 13}, {0, 0, 346, 249}};

    struct Krok {
        const char* co;
        QSize vnejsi;     // the outer size asked for, in designed units
        QPoint posun;     // where the button has moved from its designed place
        QSize textovePole;
    };
    // The button moves by exactly the change in outer size: 459 × 385 is 100 wider and 50 higher
    // than 359 × 335, so the button moves by (100, 50) and the memo grows to 446 × 299. At 270 ×
    // 135 the offset is (−89, −200) and the memo is 257 × 49. A request of 200 × 100 gives the
    // same values, because the window stops at its smallest size.
    const Krok kroky[] = {
        {"designed size", {359, 335}, {0, 0}, {346, 249}},
        {"100 wider, 50 higher", {459, 385}, {100, 50}, {446, 299}},
        {"smallest size", {270, 135}, {-89, -200}, {257, 49}},
        {"below the smallest size", {200, 100}, {-89, -200}, {257, 49}},
        {"designed size again", {359, 335}, {0, 0}, {346, 249}},
        {"taller only", {359, 600}, {0, 265}, {346, 514}},
        {"designed size at last", {359, 335}, {0, 0}, {346, 249}},
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.co);
        // The steps give outer sizes, and okna::klient turns each one into the client size that
        // resize expects.
        okno.resize(okna::klient(k.vnejsi));
        const Rozlozeni r = rozlozeni(okno);
        EXPECT_EQ(r.tlacitko, navrh.tlacitko.translated(k.posun));
        // The labels stay at the left edge and move only vertically with the bottom. Only their
        // top-left corners are compared, because their widths may grow to fit the font, as the
        // links test below requires.
        EXPECT_EQ(r.popisek.topLeft(), navrh.popisek.translated(0, k.posun.y()).topLeft());
        EXPECT_EQ(r.posta.topLeft(), navrh.posta.translated(0, k.posun.y()).topLeft());
        EXPECT_EQ(r.web.topLeft(), navrh.web.translated(0, k.posun.y()).topLeft());
        EXPECT_EQ(r.text, QRect(QPoint(0, 0), k.textovePole));
        // The globals track the size the window really took, so for the step below the smallest
        // size they read 270 × 135, not 200 × 100.
        EXPECT_EQ(QSize(sirka, vyska), okna::vnejsi(okno.size()));
    }
}

TEST(NapovedaVelikost, ResizesWhileHiddenCountWhenShown)
{
    sirka = 359;
    vyska = 335;
    TForm4 okno;
    okno.resize(okna::klient(QSize(459, 385)));
    okno.show();
    // (357, 322) is the designed (257, 272) moved by (100, 50). So a resize made while the window
    // was hidden is laid out when it is shown.
    EXPECT_EQ(okno.Button1->pos(), QPoint(357, 322));
    EXPECT_EQ(okno.Memo1->size(), QSize(446, 299));
}

TEST(NapovedaOkno, ButtonAndCloseOnlyHideAndTheTextKeepsItsPlace)
{
    sirka = 359;
    vyska = 335;
    TForm4 okno;
    okno.show();
    okno.resize(okna::klient(QSize(400, 300)));
    // Letting events run lays out the resized text first, so the scroll bar's maximum reflects the
    // new width before it is read and set.
    QCoreApplication::processEvents();
    QScrollBar* posuv = okno.Memo1->verticalScrollBar();
    ASSERT_GT(posuv->maximum(), 40);
    posuv->setValue(40);
    QCoreApplication::processEvents();
    // The scroll bar counts wrapped lines only as far as they have been laid
    // out, so the text at the top-left corner is what must stay.
    auto nahore = [&] { return okno.Memo1->cursorForPosition(QPoint(1, 1)).position(); };
    const int prvni = nahore();
    // A top line past block 10 makes sure the scroll really moved into the text. Otherwise keeping
    // the place would hold trivially at the top.
    ASSERT_GT(okno.Memo1->cursorForPosition(QPoint(1, 1)).blockNumber(), 10);

    okno.Button1->click();
    EXPECT_TRUE(okno.isHidden());
    okno.show();
    QCoreApplication::processEvents();
    // The same character must still be at the top-left corner, and the size must be unchanged,
    // after hiding and showing again.
    EXPECT_EQ(nahore(), prvni);
    EXPECT_EQ(okno.size(), okna::klient(QSize(400, 300)));

    okno.close();
    EXPECT_TRUE(okno.isHidden());
    // Form4 still points at this window after close, so closing hid the window without destroying
    // it.
    EXPECT_EQ(Form4, &okno);
    okno.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(nahore(), prvni);
}

// The focused button of either window takes Enter as it takes the space bar.
TEST(NapovedaOkno, EnterAndSpacePressTheFocusedButton)
{
    sirka = 359;
    vyska = 335;
    TForm4 napoveda;
    TForm5 oHre;
    struct Pripad {
        QWidget* okno;
        QPushButton* tlacitko;
    };
    // Each window is shown again before each of its three keys, because the previous key press hid
    // it.
    for (const Pripad& p : {Pripad{&napoveda, napoveda.Button1}, Pripad{&oHre, oHre.Button1}})
        for (const Qt::Key klavesa : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            p.okno->show();
            QTest::keyClick(p.tlacitko, klavesa);
            EXPECT_TRUE(p.okno->isHidden()) << p.okno->windowTitle().toStdString() << ' ' << klavesa;
        }
}

TEST(Odkazy, MailAndWebLinksAreBuiltUnencoded)
{
    // The subject's space stays a literal space, and an empty body still gives a trailing "Body=".
    EXPECT_EQ(odkazPosty("frndal@example.org", "Program Kublon", ""),
              "mailto:frndal@example.org?Subject=Program Kublon&Body=");
    EXPECT_EQ(odkazWebu("www.example.org/frndal"), "http://www.example.org/frndal");

    TForm4 okno;
    EXPECT_EQ(okno.LinkLabel1->odkaz(), "mailto:frndal@example.org?Subject=Program Kublon&Body=");
    EXPECT_EQ(okno.LinkLabel1->text(), "frndal@example.org");
    EXPECT_EQ(okno.LinkLabel2->odkaz(), "http://www.example.org/frndal");
    EXPECT_EQ(okno.LinkLabel2->text(), "http://www.example.org/frndal");

    // The font standing in for MS Sans Serif may run wider than the designed
    // labels; the whole address must still show.
    for (QLabel* popisek : {okno.Label1, static_cast<QLabel*>(okno.LinkLabel1), static_cast<QLabel*>(okno.LinkLabel2)}) {
        // Each label must be at least as wide as its text in the current font, and at least 101
        // wide.
        EXPECT_GE(popisek->width(), popisek->fontMetrics().horizontalAdvance(popisek->text())) << qPrintable(popisek->objectName());
        EXPECT_GE(popisek->width(), 101) << qPrintable(popisek->objectName());
    }
}

// Stands in for the system's mail and web programs.
class Prohlizec : public QObject {
    Q_OBJECT
public:
    QList<QUrl> otevrene;
public slots:
    void otevri(const QUrl& url) { otevrene << url; }
};

void stiskni(QWidget* w, Qt::MouseButton tlacitko)
{
    // The press lands inside the label at (5, 5). sendEvent delivers it at once, without running
    // an event loop.
    const QPointF misto(5, 5);
    QMouseEvent stisk(QEvent::MouseButtonPress, misto, w->mapToGlobal(misto), tlacitko, tlacitko, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &stisk);
}

TEST(Odkazy, LeftPressOpensTheLinkWithTheSystem)
{
    Prohlizec prohlizec;
    // setUrlHandler calls the named slot through Qt's meta-object system, which is why Prohlizec
    // needs Q_OBJECT and this file includes its moc output.
    QDesktopServices::setUrlHandler("mailto", &prohlizec, "otevri");
    QDesktopServices::setUrlHandler("http", &prohlizec, "otevri");
    TForm4 okno;

    // A right press must open nothing.
    stiskni(okno.LinkLabel1, Qt::RightButton);
    EXPECT_TRUE(prohlizec.otevrene.isEmpty());

    stiskni(okno.LinkLabel1, Qt::LeftButton);
    stiskni(okno.LinkLabel2, Qt::LeftButton);
    // The handlers are removed before the assertions, so a failing ASSERT that returns early
    // cannot leave them registered for later tests.
    QDesktopServices::unsetUrlHandler("mailto");
    QDesktopServices::unsetUrlHandler("http");

    ASSERT_EQ(prohlizec.otevrene.size(), 2);
    const QUrl posta = prohlizec.otevrene[0];
    EXPECT_EQ(posta.scheme(), "mailto");
    EXPECT_EQ(posta.path(), "frndal@example.org");
    const QUrlQuery dotaz(posta);
    // Decoding undoes whatever encoding QUrl gave the space in the subject, so only the text
    // itself is compared.
    EXPECT_EQ(dotaz.queryItemValue("Subject", QUrl::FullyDecoded), "Program Kublon");
    EXPECT_TRUE(dotaz.hasQueryItem("Body"));
    EXPECT_EQ(dotaz.queryItemValue("Body"), "");
    EXPECT_EQ(prohlizec.otevrene[1], QUrl("http://www.example.org/frndal"));
}

TEST(Znak, TheEmblemDecodesThroughLibjpeg)
{
    const QImage obraz = znak();
    ASSERT_FALSE(obraz.isNull());
    EXPECT_EQ(obraz.size(), QSize(35, 64));

    TForm5 okno;
    EXPECT_EQ(okno.Image2->obraz.size(), QSize(35, 64));
    EXPECT_EQ(okno.Image2->geometry(), QRect(0, 0, 35, 64));
}

// A picture of four plain colour fields, as a JPEG of the best quality.
QByteArray ctyriBarvy(QImage* vzor = nullptr)
{
    // Four 24 × 16 quadrants, each filled with one colour.
    QImage obraz(48, 32, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.fillRect(0, 0, 24, 16, QColor(200, 30, 30));
    p.fillRect(24, 0, 24, 16, QColor(30, 200, 30));
    p.fillRect(0, 16, 24, 16, QColor(30, 30, 200));
    p.fillRect(24, 16, 24, 16, QColor(240, 240, 60));
    p.end();
    if (vzor)
        *vzor = obraz;
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter zapis(&buffer, "jpeg");
    zapis.setQuality(100);
    // An empty array means no JPEG writer is available, and the test that uses it then skips.
    return zapis.write(obraz) ? data : QByteArray();
}

TEST(Znak, ColoursComeOutInTheirPlaces)
{
    QImage vzor;
    const QByteArray data = ctyriBarvy(&vzor);
    if (data.isEmpty())
        GTEST_SKIP() << "no JPEG writer to make the sample picture";
    const QImage obraz = dekodujJpeg(data);
    ASSERT_EQ(obraz.size(), vzor.size());
    // Each sample point lies well inside its quadrant, away from the edges where JPEG blurs
    // neighbouring colours together. Each channel may differ by up to 6.
    for (const QPoint bod : {QPoint(5, 5), QPoint(40, 5), QPoint(5, 28), QPoint(40, 28)}) {
        const QColor a = obraz.pixelColor(bod), b = vzor.pixelColor(bod);
        EXPECT_NEAR(a.red(), b.red(), 6) << bod.x() << "," << bod.y();
        EXPECT_NEAR(a.green(), b.green(), 6) << bod.x() << "," << bod.y();
        EXPECT_NEAR(a.blue(), b.blue(), 6) << bod.x() << "," << bod.y();
    }
}

TEST(Znak, DamagedDataGivesANullImageAndTheProgramGoesOn)
{
    QFile f(":/znak.jpg");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dobry = f.readAll();
    ASSERT_GT(dobry.size(), 100);

    QByteArray bezSirky = dobry;
    // In a baseline JPEG header, the FF C0 marker is followed by a two-byte length, a one-byte
    // precision, a two-byte height and a two-byte width. So sof + 7 and sof + 8 are the two bytes
    // of the width.
    const qsizetype sof = bezSirky.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GE(sof, 0);
    bezSirky[sof + 7] = 0;
    bezSirky[sof + 8] = 0;

    QByteArray jinaZnacka = dobry;
    // This breaks the second byte of the FF D8 start-of-image marker.
    jinaZnacka[1] = '\x01';

    const std::pair<const char*, QByteArray> pripady[] = {
        {"empty", QByteArray()},
        {"not a JPEG", QByteArray("GIF89a, not a JPEG at all")},
        {"start marker broken", jinaZnacka},
        {"cut off in the header", dobry.left(40)},
        {"cut off in the picture data", dobry.left(dobry.size() - 20)},
        {"width zero", bezSirky},
    };
    for (const auto& [co, data] : pripady)
        EXPECT_TRUE(dekodujJpeg(data).isNull()) << co;
    // The undamaged bytes still decode, so each null result above comes from its own damage.
    EXPECT_FALSE(dekodujJpeg(dobry).isNull());
}

TEST(OHre, NineCentredLinesThatTakeNoFocus)
{
    TForm5 okno;
    okno.show();
    const QStringList text = radky(okno.Memo1->document());
    ASSERT_EQ(text.size(), 9);
    EXPECT_EQ(text[0], QString::fromUtf8("Informace o hře Frndal"));
    // FRNDAL_VERZE is a string literal macro, joined to "Verze " at compile time.
    EXPECT_EQ(text[1], "Verze " FRNDAL_VERZE);
    EXPECT_FALSE(text[2].isEmpty());
    EXPECT_FALSE(text[3].isEmpty());
    const QString poznamka = QString::fromUtf8(R"(Tato hra je obdoba hry mně 
známé jako "Frndal", ve které 
jde především o rychlost. Je 
pouze pro jednoho hráče-když 
si s vámi nechce nikdo zahrát.)");
    EXPECT_EQ(text.mid(4), poznamka.split(u'\n'));
    for (QTextBlock b = okno.Memo1->document()->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << b.blockNumber();

    // The box cannot be scrolled, so every line must fit whole.
    const QTextDocument* d = okno.Memo1->document();
    // The whole document must fit within the viewport's height, and no paragraph may wrap onto a
    // second line.
    EXPECT_LE(d->size().height(), okno.Memo1->viewport()->height());
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        EXPECT_EQ(b.layout()->lineCount(), 1) << "line " << b.blockNumber() + 1;

    okno.Memo1->setFocus();
    EXPECT_FALSE(okno.Memo1->hasFocus());
    // A disabled box cannot take focus. The disabled palette's text colour must equal the active
    // one, so the text does not look greyed out.
    EXPECT_FALSE(okno.Memo1->isEnabled());
    EXPECT_EQ(okno.Memo1->palette().color(QPalette::Disabled, QPalette::Text),
              okno.Memo1->palette().color(QPalette::Active, QPalette::Text));
}

TEST(OHre, FixedSizeAndTheButtonHides)
{
    TForm5 okno;
    // Equal minimum and maximum sizes fix the window at 186 × 154. That is why the resize to 300 ×
    // 300 below changes nothing.
    EXPECT_EQ(okno.minimumSize(), QSize(186, 154));
    EXPECT_EQ(okno.maximumSize(), QSize(186, 154));
    EXPECT_FALSE(okno.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(okno.windowFlags() & Qt::WindowMinimizeButtonHint);
    okno.show();
    okno.resize(300, 300);
    EXPECT_EQ(okno.size(), QSize(186, 154));
    okno.Button1->click();
    EXPECT_TRUE(okno.isHidden());
    // Form5 still points at this window after the button hides it.
    EXPECT_EQ(Form5, &okno);
}

}  // namespace

#include "test_help.moc"
