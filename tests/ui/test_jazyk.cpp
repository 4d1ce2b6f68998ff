// The game's language: the rule that picks it from the player's locale, Qt's
// own texts and the plural forms following it, the Czech translation leaving
// every text as written, every window, menu and message in English with no
// Czech left, and no letter shared within a menu in either language.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <memory>
#include <set>

#include "net/texty.h"
#include "slozka.h"
#include "ui/TImage.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/jazyk.h"

using jazyk::Jazyk;

namespace {

std::string u8(const QString& s)
{
    return s.toStdString();
}

TEST(Jazyk, CzechOrSlovakLocalesGetCzechAnyOtherEnglish)
{
    struct Pripad {
        QStringList jazyky;   // as QLocale::uiLanguages gives them
        Jazyk jazyk;
    };
    const Pripad pripady[] = {
        {{"cs-CZ", "cs-Latn-CZ", "cs"}, Jazyk::Cestina},   // LANG=cs_CZ.UTF-8
        {{"sk-SK", "sk-Latn-SK", "sk"}, Jazyk::Cestina},   // LANG=sk_SK.UTF-8
        {{"de-DE", "de-Latn-DE", "de"}, Jazyk::Anglictina},
        {{"en-US", "en-Latn-US"}, Jazyk::Anglictina},
        {{"pt-BR", "pt-Latn-BR", "pt"}, Jazyk::Anglictina},
        {{"C"}, Jazyk::Anglictina},                      // LANG=C or POSIX
        {{}, Jazyk::Anglictina},
        {{"csb-PL", "csb"}, Jazyk::Anglictina},           // Kashubian is no Czech
        {{"cs_CZ"}, Jazyk::Cestina},
        {{"SK"}, Jazyk::Cestina},
        // LANGUAGE=de:cs: the first one the game speaks.
        {{"de", "de-Latn-DE", "de-DE", "cs", "cs-Latn-CZ", "cs-CZ"}, Jazyk::Cestina},
        // LANGUAGE=en:sk
        {{"en", "en-Latn-US", "en-US", "sk"}, Jazyk::Anglictina},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(jazyk::zvol(p.jazyky), p.jazyk) << u8(p.jazyky.join(u' '));
}

TEST(Jazyk, QtsOwnTextsFollowTheLanguage)
{
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_cs.qm")))
        GTEST_SKIP() << "Qt's Czech translation is missing (package qt6-translations-l10n)";
    struct Pripad {
        Jazyk jazyk;
        QString kopirovat, krokNahoru;
    };
    // Twice each way: a language put in force replaces the one before.
    const Pripad pripady[] = {
        {Jazyk::Cestina, QStringLiteral("&Kopírovat"), QStringLiteral("&Krok nahoru")},
        {Jazyk::Anglictina, QStringLiteral("&Copy"), QStringLiteral("&Step up")},
        {Jazyk::Cestina, QStringLiteral("&Kopírovat"), QStringLiteral("&Krok nahoru")},
        {Jazyk::Anglictina, QStringLiteral("&Copy"), QStringLiteral("&Step up")},
    };
    for (const Pripad& p : pripady) {
        EXPECT_TRUE(jazyk::pouzij(*qApp, p.jazyk));
        QLineEdit pole;
        std::unique_ptr<QMenu> nabidka(pole.createStandardContextMenu());
        QStringList texty;
        for (const QAction* a : nabidka->actions())
            texty << a->text().section(u'\t', 0, 0);   // without the shortcut
        EXPECT_TRUE(texty.contains(p.kopirovat)) << u8(texty.join(u'|'));
        // The number fields' arrows in the context menu.
        EXPECT_EQ(QCoreApplication::translate("QAbstractSpinBox", "&Step up"), p.krokNahoru);
    }
}

TEST(Jazyk, ACountTakesEachLanguagesPluralForm)
{
    const char* const TICHO = "Druhá hra neodpovídá už %n sekund. Spojení bylo přerušeno.";
    struct Pripad {
        Jazyk jazyk;
        int n;
        const char* text;
    };
    const Pripad pripady[] = {
        {Jazyk::Cestina, 1, "Druhá hra neodpovídá už 1 sekundu. Spojení bylo přerušeno."},
        {Jazyk::Cestina, 2, "Druhá hra neodpovídá už 2 sekundy. Spojení bylo přerušeno."},
        {Jazyk::Cestina, 4, "Druhá hra neodpovídá už 4 sekundy. Spojení bylo přerušeno."},
        {Jazyk::Cestina, 5, "Druhá hra neodpovídá už 5 sekund. Spojení bylo přerušeno."},
        {Jazyk::Cestina, 0, "Druhá hra neodpovídá už 0 sekund. Spojení bylo přerušeno."},
        {Jazyk::Cestina, 22, "Druhá hra neodpovídá už 22 sekund. Spojení bylo přerušeno."},
        {Jazyk::Anglictina, 1, "The other game has not answered for 1 second. The connection was broken."},
        {Jazyk::Anglictina, 2, "The other game has not answered for 2 seconds. The connection was broken."},
        {Jazyk::Anglictina, 0, "The other game has not answered for 0 seconds. The connection was broken."},
    };
    for (const Pripad& p : pripady) {
        jazyk::pouzij(*qApp, p.jazyk);
        EXPECT_EQ(u8(QCoreApplication::translate("net", TICHO, nullptr, p.n)), p.text) << p.n;
    }
    // The silence the network race tells of.
    net::Sezeni s(net::Role::Host, 0);
    s.ukonci(net::Konec::Ticho);
    jazyk::pouzij(*qApp, Jazyk::Cestina);
    EXPECT_EQ(u8(net::textKonce(s)), "Druhá hra neodpovídá už 5 sekund. Spojení bylo přerušeno.");
    jazyk::pouzij(*qApp, Jazyk::Anglictina);
    EXPECT_EQ(u8(net::textKonce(s)), "The other game has not answered for 5 seconds. The connection was broken.");
}

// The game's texts as written and in English, from the English translation,
// which lists every one of them.
struct Zprava {
    QString kontext, zdroj;
    QStringList preklady;
    bool cislo = false;   // a text with plural forms
};

QList<Zprava> zpravy()
{
    QFile f(QStringLiteral(FRNDAL_PREKLADY "/frndal_en.ts"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << u8(f.fileName());
    QXmlStreamReader xml(&f);
    QList<Zprava> vsechny;
    QString kontext;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            kontext = xml.readElementText();
        else if (xml.name() == u"message")
            vsechny.append({kontext, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes"});
        else if (xml.name() == u"source")
            vsechny.last().zdroj = xml.readElementText();
        else if (xml.name() == u"translation" && !vsechny.last().cislo)
            vsechny.last().preklady << xml.readElementText();
        else if (xml.name() == u"numerusform")
            vsechny.last().preklady << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << u8(xml.errorString());
    return vsechny;
}

QStringList slova(QString text)
{
    text.remove(u'&');
    return text.toLower().split(QRegularExpression(QStringLiteral("\\P{L}+")), Qt::SkipEmptyParts);
}

QString soubor(const QString& cesta)
{
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << u8(cesta);
    return QString::fromUtf8(f.readAll());
}

// What gives a text away as Czech: a letter of Czech's own; a word the
// game's Czech texts use and their English never does ("Soubor", "Rozdat",
// "znak"); or the whole of a text as written where its English differs
// ("Averzy:", whose word also names the folder).
class Cestina {
public:
    Cestina()
    {
        QSet<QString> anglicka;
        auto pridej = [](QSet<QString>& mnozina, const QString& text) {
            for (const QString& s : slova(text))
                mnozina.insert(s);
        };
        for (const Zprava& z : zpravy()) {
            pridej(slova_, z.zdroj);
            for (const QString& p : z.preklady)
                pridej(anglicka, p);
            if (!z.preklady.contains(z.zdroj))
                zdroje_.insert(z.zdroj);
        }
        for (const char* t : {"/napoveda.txt", "/oprogramu.txt.in"})
            pridej(slova_, soubor(QStringLiteral(FRNDAL_ZDROJE) + QString::fromUtf8(t)));
        for (const char* t : {"/en/napoveda.txt", "/en/oprogramu.txt.in"})
            pridej(anglicka, soubor(QStringLiteral(FRNDAL_PREKLADY) + QString::fromUtf8(t)));
        slova_.subtract(anglicka);
    }

    // What in `text` is Czech; empty when nothing is. Names of card folders,
    // which are the player's data, are left out.
    QString v(QString text, const QStringList& jmena) const
    {
        if (zdroje_.contains(text))
            return text;
        for (const QString& j : jmena)
            text.remove(j);
        static const QString PISMENA = QStringLiteral("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
        for (const QChar c : text)
            if (PISMENA.contains(c))
                return c;
        for (const QString& s : slova(text))
            if (slova_.contains(s))
                return s;
        return {};
    }

private:
    QSet<QString> slova_;
    QSet<QString> zdroje_;
};

struct Text {
    std::string kde;
    QString text;
};

// Every text window `okno` shows: its title, its widgets' texts, tool tips
// and list items, its menus and their items, the lines of its text boxes.
// `vynech` names lists of the player's own names (card folders).
QList<Text> texty(QWidget* okno, const QList<const QComboBox*>& vynech = {})
{
    QList<Text> t;
    auto pridej = [&t](const QObject* o, const QString& text) {
        if (!text.isEmpty())
            t.append({u8(o->objectName()), text});
    };
    pridej(okno, okno->windowTitle());
    QList<QWidget*> prvky = okno->findChildren<QWidget*>();
    prvky.prepend(okno);
    for (const QWidget* w : prvky) {
        pridej(w, w->toolTip());
        if (const auto* l = qobject_cast<const QLabel*>(w))
            pridej(w, l->text());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            pridej(w, b->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(w))
            pridej(w, g->title());
        if (const auto* m = qobject_cast<const QMenu*>(w))
            pridej(w, m->title());
        if (const auto* c = qobject_cast<const QComboBox*>(w); c && !vynech.contains(c))
            for (int i = 0; i < c->count(); ++i)
                pridej(w, c->itemText(i));
        if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
            for (const QString& radek : e->toPlainText().split(u'\n'))
                pridej(w, radek);
        if (const auto* e = qobject_cast<const QTextEdit*>(w))
            for (const QString& radek : e->toPlainText().split(u'\n'))
                pridej(w, radek);
    }
    for (const QAction* a : okno->findChildren<QAction*>()) {
        pridej(a, a->text());
        pridej(a, a->toolTip());
    }
    return t;
}

// Every window of the game made as the program makes them, on a program
// folder of its own, in the language the test puts in force first.
class Okna : public NaSlozce {
protected:
    std::unique_ptr<TForm1> f;
    std::unique_ptr<TForm2> nastaveni;
    std::unique_ptr<TForm3> prohlizec;
    std::unique_ptr<TForm4> napoveda;
    std::unique_ptr<TForm5> oprogramu;
    std::unique_ptr<TForm6> statistiky;
    std::unique_ptr<TForm7> kamarad;

    void otevri(Jazyk j)
    {
        jazyk::pouzij(*qApp, j);
        p.standardni();
        f = std::make_unique<TForm1>(p.cesta());
        ASSERT_TRUE(f->spusteno());
        f->hra.hodit = 1000000;
        nastaveni = std::make_unique<TForm2>(f.get());
        Form2 = nastaveni.get();
        prohlizec = std::make_unique<TForm3>(f.get());
        Form3 = prohlizec.get();
        napoveda = std::make_unique<TForm4>();
        oprogramu = std::make_unique<TForm5>();
        statistiky = std::make_unique<TForm6>();
        kamarad = std::make_unique<TForm7>();
    }

    void TearDown() override
    {
        kamarad.reset();
        statistiky.reset();
        oprogramu.reset();
        napoveda.reset();
        Form3 = nullptr;
        prohlizec.reset();
        Form2 = nullptr;
        nastaveni.reset();
        f.reset();
        NaSlozce::TearDown();
    }
};

class VAnglictine : public Okna {};

TEST_F(VAnglictine, NoWindowMenuOrMessageShowsCzech)
{
    otevri(Jazyk::Anglictina);
    const QList<const QComboBox*> slozky = {nastaveni->ComboBox1, nastaveni->ComboBox2};
    QList<Text> videno;

    // The table in each phase: ready, running, paused.
    for (int stisk = 0; stisk < 3; ++stisk) {
        videno += texty(f.get());
        if (stisk < 2)
            f->Button1Click();
    }
    nastaveni->show();
    prohlizec->show();
    for (QWidget* okno : std::initializer_list<QWidget*>{nastaveni.get(), prohlizec.get(), napoveda.get(),
                                                        oprogramu.get()})
        videno += texty(okno, slozky);
    EXPECT_FALSE(napoveda->Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(oprogramu->Memo1->toPlainText().isEmpty());

    // The statistics, empty and with a record, and every sentence.
    statistiky->show();
    videno += texty(statistiky.get());
    game::Souhrn& s = f->hra.statistika.souhrn;
    s.nejlepsi = 150;
    s.posledni = {game::Partie{500, 200, 5, 4, 60000, 'h'}};
    statistiky->FormShow();
    videno += texty(statistiky.get());
    for (const auto& [median, hodit] : {std::pair{-1, 1000}, {500, 500}, {400, 1000}, {1200, 1000}})
        videno.append({"veta", TForm6::veta(median, hodit)});
    statistiky->otazka = [&videno](const QString& otazka) {
        videno.append({"otazka", otazka});
        return false;
    };
    statistiky->Button1Click();

    // The messages: settings that cannot be stored, both winners.
    f->nezapisovat = true;
    f->zmenNastaveni(f.get(), {.dat = 3});
    f->nezapisovat = false;
    f->Button1Click();   // continued
    game::Stul& stul = f->hra.stul;
    for (int n = 1; n <= 5; ++n)
        stul.hrac(n).karty = {};
    stul.hrac1.karty = {"8c"};
    stul.hromada = "7a";
    QTest::mouseClick(f->findChild<TImage*>(QStringLiteral("Image11")), Qt::LeftButton, {}, QPoint(35, 60));
    f->Button2Click();
    f->hra.hodit = 0;
    for (int n = 1; n <= 5; ++n)
        stul.pocitac(n).karty = {};
    stul.pocitac1.karty = {"8c"};
    stul.balik[31] = "7a";
    f->Button1Click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return f->hra.dohrano(); }, 10000));
    EXPECT_EQ(hlaseni.size(), 3) << u8(hlaseni.join(u'|'));
    for (const QString& h : hlaseni)
        videno.append({"zprava", h});

    // Start-up's messages: no card folders; no sets or backs in them; the
    // chosen ones missing; a settings file that cannot be written.
    const struct {
        std::function<void(ProgramovaSlozka&)> zarid;
    } starty[] = {
        {[](ProgramovaSlozka&) {}},
        {[](ProgramovaSlozka& s) {
             s.slozka(QStringLiteral("Averzy"));
             s.slozka(QStringLiteral("Reverzy"));
         }},
        {[](ProgramovaSlozka& s) {
             s.standardni();
             s.nastaveni("[nastaveni]\r\naverz=Chyb\xED\r\nreverz=Jin\xFD\r\n");
         }},
        {[](ProgramovaSlozka& s) {
             s.standardni();
             s.slozka(QStringLiteral("Frndal.dat"));
         }},
    };
    for (const auto& start : starty) {
        ProgramovaSlozka slozka;
        start.zarid(slozka);
        zacni(slozka);
        EXPECT_FALSE(hlaseni.isEmpty());
        for (const QString& h : hlaseni)
            videno.append({"zprava", h});
    }

    // The network race's messages.
    for (const net::Konec k : {net::Konec::VadnaZprava, net::Konec::Poradi, net::Konec::Zahlceni, net::Konec::Necte,
                               net::Konec::Ticho, net::Konec::Odesel, net::Konec::Zavreno}) {
        net::Sezeni sezeni(net::Role::Host, 0);
        sezeni.ukonci(k);
        videno.append({"net", net::textKonce(sezeni)});
    }
    for (const net::Duvod d : {net::Duvod::SpatnyKod, net::Duvod::Plno, net::Duvod::JinaVerze, net::Duvod::Pozdeji}) {
        videno.append({"net", net::textOdmitnuti({.duvod = d, .verze = 2})});
        videno.append({"net", net::textOdmitnutHost(d, QStringLiteral("192.0.2.1"), 2)});
    }
    videno.append({"net", net::textObsazenyPort(47474)});
    videno.append({"net", net::textNelzeNaslouchat(47474, QStringLiteral("-"))});
    videno.append({"net", net::textNelzePripojit(QStringLiteral("192.0.2.1"), QStringLiteral("-"))});
    videno.append({"net", net::textSamProtiPocitaci()});
    videno.append({"net", net::textVitezi(QStringLiteral("Eva"))});
    videno.append({"net", net::textTitulek(QStringLiteral("Adam"), QStringLiteral("Eva"))});

    // The window for racing a friend, and what it says of a code left out.
    kamarad->show();
    kamarad->Edit2->setText(QStringLiteral("127.0.0.1"));
    kamarad->Button3Click();
    videno += texty(kamarad.get());

    const Cestina cestina;
    // The card folders this test made: the player's own names.
    const QStringList jmena = {QStringLiteral("Standardní"), QStringLiteral("Chybí"), QStringLiteral("Jiný")};
    for (const Text& t : videno)
        EXPECT_EQ(u8(cestina.v(t.text, jmena)), "") << t.kde << ": " << u8(t.text);
}

TEST_F(VAnglictine, TheHelpNamesTheFifthKeyOnAUsKeyboardAndTheStoredNamesAsTheyAre)
{
    otevri(Jazyk::Anglictina);
    const QString pomoc = napoveda->Memo1->toPlainText();
    for (const char* co : {"\"H\", \"J\", \"K\", \"L\"", "(\";\" on a US keyboard)", "place on the keyboard",
                           "\"Frndal.dat\"", "\"Averzy\"", "\"Reverzy\"", "F3"})
        EXPECT_TRUE(pomoc.contains(QString::fromUtf8(co))) << co;
    EXPECT_TRUE(oprogramu->Memo1->toPlainText().contains(QStringLiteral("Version " FRNDAL_VERZE)));
}

// Czech puts in force only the plural forms: every other text reads exactly
// as written.
TEST(Jazyk, InCzechEveryTextReadsAsWritten)
{
    jazyk::pouzij(*qApp, Jazyk::Cestina);
    for (const Zprava& z : zpravy()) {
        if (!z.cislo) {
            EXPECT_EQ(u8(QCoreApplication::translate(z.kontext.toUtf8(), z.zdroj.toUtf8())), u8(z.zdroj));
        }
    }
}

// The letter after "&"; none for a text without one.
QChar pismeno(const QString& text)
{
    for (qsizetype i = text.indexOf(u'&'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'&', i + 2))
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
    return {};
}

class Pismena : public Okna, public ::testing::WithParamInterface<Jazyk> {};

// Within each menu, on the menu bar and among the controls of each window,
// in every phase of the start button, no two texts share their letter; but
// where the Czech captions are designed so.
TEST_P(Pismena, NoLetterIsSharedWithinAMenuOrAWindow)
{
    otevri(GetParam());
    const std::set<std::pair<QString, QString>> navrzene = {
        {QStringLiteral("Po&kračovat"), QStringLiteral("&Konec")},
        {QStringLiteral("&Soubor"), QStringLiteral("&Start")},
    };
    auto jedinecna = [&](const char* kde, const QStringList& texty) {
        for (qsizetype i = 0; i < texty.size(); ++i)
            for (qsizetype j = i + 1; j < texty.size(); ++j) {
                const QChar a = pismeno(texty[i]), b = pismeno(texty[j]);
                if (a.isNull() || a != b || navrzene.count({texty[i], texty[j]}) || navrzene.count({texty[j], texty[i]}))
                    continue;
                ADD_FAILURE() << kde << ": " << u8(texty[i]) << " and " << u8(texty[j]) << " share " << u8(QString(a));
            }
    };
    auto popisky = [](const QList<QAction*>& akce) {
        QStringList t;
        for (const QAction* a : akce)
            if (!a->isSeparator())
                t << a->text();
        return t;
    };
    for (int stisk = 0; stisk < 3; ++stisk) {
        const QStringList nabidky = popisky(f->menuBar()->actions());
        for (const QMenu* m : f->menuBar()->findChildren<QMenu*>())
            jedinecna(m->objectName().toUtf8(), popisky(m->actions()));
        jedinecna("menu bar", nabidky);
        jedinecna("TForm1", nabidky + QStringList{f->Button1->text(), f->Button2->text()});
        f->Button1Click();
    }
    for (const QWidget* okno : std::initializer_list<const QWidget*>{nastaveni.get(), prohlizec.get(), napoveda.get(),
                                                                   oprogramu.get(), statistiky.get(),
                                                                   kamarad.get()}) {
        QStringList tlacitka;
        for (const QAbstractButton* b : okno->findChildren<QAbstractButton*>())
            tlacitka << b->text();
        jedinecna(okno->objectName().toUtf8(), tlacitka);
    }
}

INSTANTIATE_TEST_SUITE_P(Jazyky, Pismena, ::testing::Values(Jazyk::Cestina, Jazyk::Anglictina),
                         [](const ::testing::TestParamInfo<Jazyk>& i) { return u8(jazyk::kod(i.param)); });

}  // namespace
