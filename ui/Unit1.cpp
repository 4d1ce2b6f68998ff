#include "ui/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QScreen>
#include <chrono>

#include "cards/cesty.h"
#include "cards/kresleni.h"
#include "cards/obrazky.h"
#include "cards/vyber.h"
#include "game/cas.h"
#include "game/souboj.h"
#include "net/texty.h"
#include "settings/zaznam.h"
#include "ui/TImage.h"
#include "ui/klavesy.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/vzhled.h"

TForm1* Form1 = nullptr;

namespace {

std::string u8(const QString& s) { return s.toStdString(); }
QString q(const std::string& s) { return QString::fromStdString(s); }

// The client area of the main window: the designed outer size less a classic
// frame, a title bar and the menu bar.
constexpr int KLIENT_SIRKA = 409;
constexpr int KLIENT_VYSKA = 390;

// The start button's captions, as the race names them (game/faze.h), marked
// for Qt's translation tools: ukazOvladani shows them translated.
[[maybe_unused]] constexpr const char* TITULKY[] = {
    QT_TRANSLATE_NOOP("TForm1", "&Start"),
    QT_TRANSLATE_NOOP("TForm1", "S&top"),
    QT_TRANSLATE_NOOP("TForm1", "Po&kračovat"),
};

// The table column (1 .. 5) of a pile key, or 0 for any other key.
int sloupecKlavesy(const QKeyEvent* e)
{
    return klavesy::sloupec(*e, QGuiApplication::platformName());
}

// A window that is not modal comes to the front, also when already shown.
void dopredu(QWidget* okno)
{
    okno->show();
    okno->raise();
    okno->activateWindow();
}

}  // namespace

TForm1::TForm1(const QString& cesta_, QWidget* parent)
    : QMainWindow(parent),
      hra(*this, [this](int horni) { return std::uniform_int_distribution<int>(1, horni)(generator_); })
{
    Form1 = this;
    setupUi(this);
    // What the controls show as the form is designed; only what changes is touched.
    zobrazeno_ = {game::START, Button1->isEnabled(), Button2->isEnabled(), false};
    zobrazenyOdpocet_ = Label13->text().toInt();

    setFont(okna::pismo());
    okna::vzhledStolu(centralwidget);
    QFont odpocet(QStringLiteral("Times New Roman"));
    odpocet.setPixelSize(40);
    Label13->setFont(odpocet);
    QPalette cervena = Label13->palette();
    cervena.setColor(QPalette::WindowText, Qt::red);
    Label13->setPalette(cervena);

    centralwidget->setFixedSize(KLIENT_SIRKA, KLIENT_VYSKA);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    for (TImage* i : {Image1, Image12, Image13})
        i->nastav(obrazky::prazdna());
    for (TImage* i : {Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11})
        i->nastav(obrazky::prazdna(obrazky::SIRKA, kresleni::VYSKA_HROMADKY));
    Image14->nastav(obrazky::prazdna(kresleni::SIRKA_BALICKU, kresleni::VYSKA_BALICKU));

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Image7, &TImage::clicked, this, &TForm1::Image7Click);
    connect(Image8, &TImage::clicked, this, &TForm1::Image8Click);
    connect(Image9, &TImage::clicked, this, &TForm1::Image9Click);
    connect(Image10, &TImage::clicked, this, &TForm1::Image10Click);
    connect(Image11, &TImage::clicked, this, &TForm1::Image11Click);
    connect(Rozdat1, &QAction::triggered, this, &TForm1::Rozdat1Click);
    connect(Start1, &QAction::triggered, this, &TForm1::Start1Click);
    connect(Konec1, &QAction::triggered, this, &TForm1::Konec1Click);
    connect(Nastaven1, &QAction::triggered, this, &TForm1::Nastaven1Click);
    connect(Prohldnoutkarty1, &QAction::triggered, this, &TForm1::Prohldnoutkarty1Click);
    connect(Statistiky1, &QAction::triggered, this, &TForm1::Statistiky1Click);
    connect(Sit1, &QAction::triggered, this, &TForm1::Sit1Click);
    connect(Index1, &QAction::triggered, this, &TForm1::Index1Click);
    connect(OprogramuFrndal1, &QAction::triggered, this, &TForm1::OprogramuFrndal1Click);
    // The pile keys work whichever button has the focus: the buttons pass
    // every key but the space bar on to the window.
    Button1->installEventFilter(this);
    Button2->installEventFilter(this);

    // One wake-up at the earliest moment a clock is due, instead of a tick
    // every millisecond: the game costs nothing while nobody throws.
    Timer1.setParent(this);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    connect(&Timer1, &Budik::zvoni, this, &TForm1::Timer1Timer);

    // What the other game sends goes into the race as every event does.
    sit.setParent(this);
    connect(&sit, &net::SitovaHra::zacala, this, &TForm1::zacniSit);
    connect(&sit, &net::SitovaHra::skoncila, this, &TForm1::skonciSit);
    connect(&sit, &net::SitovaHra::jmenoSoupere, this, &TForm1::nastavTitulek);
    sit.naOznameni = [this](const game::Oznameni& o) {
        bool dobre = false;
        vZavodu([&] { dobre = hra.souboj() && hra.souboj()->prijmi(o); });
        return dobre;
    };
    sit.naPozadavek = [this](const game::Pozadavek& p) {
        bool dobre = false;
        vZavodu([&] { dobre = hra.souboj() && hra.souboj()->prijmi(p); });
        return dobre;
    };
    sit.naZpozdeni = [this](std::int64_t ms) {
        if (hra.souboj())
            hra.souboj()->zpozdeni(ms);
    };

    cesta = cesta_.isEmpty() ? QCoreApplication::applicationDirPath() + QLatin1Char('/') : cesta_;
    FormCreate();

    setFixedSize(KLIENT_SIRKA, KLIENT_VYSKA + menuBar()->sizeHint().height());
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    Button1->setFocus();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCreate()
{
    vyska = 335;
    sirka = 359;

    mista = mista::zjisti(cesta);
    ini = std::make_unique<IniSoubor>(u8(mista.nastaveni));
    hra.statistika.souhrn = zaznam::nacti(*ini);
    const vyber::Start start = vyber::zacni(mista.koreny, *ini, [this](const QString& text) {
        zpravy::ukaz(text, zpravy::Druh::Zprava, this);
    });
    hra.hodit = start.nastaveni.hodit;
    hra.dat = start.nastaveni.dat;
    jmeno = q(nastaveni::jmeno(*ini));
    averz = q(start.nastaveni.averz);
    reverz = q(start.nastaveni.reverz);
    if (!start.hrat)
        return;
    zvolAverzy(averz);
    nezapisovat = start.nezapisovat;

    hra.label13 = hra.dat;
    ukazOvladani();
    ukaz(Image13, souborReverzu(reverz), tr("Reverz"));
    malbal();

    std::random_device entropie;
    const auto cas = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::seed_seq seminko{entropie(), entropie(), entropie(), cas};
    generator_.seed(seminko);

    hra.rozdat();
    spusteno_ = true;
}

QString TForm1::souborKarty(const QString& sada, const QString& kod) const
{
    return mista::karta(mista.koreny, sada, kod);
}

QString TForm1::souborReverzu(const QString& jmeno) const
{
    return mista::reverz(mista.koreny, jmeno);
}

void TForm1::zvolAverzy(const QString& sada)
{
    averz = sada;
    usadAverzy();
}

void TForm1::usadAverzy() const
{
    sadaSlozky_ = averz;
    slozkaAverzu_ = cesty::jeJmeno(averz) ? mista::sada(mista.koreny, averz) : QString();
}

QString TForm1::souborKarty(const QString& kod) const
{
    if (sadaSlozky_ != averz)
        usadAverzy();
    if (slozkaAverzu_.isEmpty())
        return {};
    return cesty::najdi(slozkaAverzu_, kod + QStringLiteral(".bmp"));
}

void TForm1::ukaz(TImage* cil, const QString& soubor, const QString& text)
{
    obrazky::ukaz(soubor, cil->obraz, Image1->obraz, text);
    cil->update();
}

void TForm1::load(const QString& kod)
{
    const QString jmeno = kod.isEmpty() ? QStringLiteral("F") : kod;
    if (!obrazky::nacti(souborKarty(jmeno), Image1->obraz))
        chyba(jmeno + QStringLiteral(".bmp"));
}

void TForm1::chyba(const QString& jmeno)
{
    obrazky::chyba(Image1->obraz, jmeno);
}

void TForm1::malbal()
{
    kresleni::balicek(Image14->obraz, Image13->obraz, [] { QCoreApplication::processEvents(); });
    Image14->update();
}

void TForm1::kresli(int n, const game::Hromadka& h)
{
    TImage* obrazy[] = {Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11};
    std::array<bool, 5> obsazeno{};
    for (int k = 1; k <= h.sloty; ++k)
        obsazeno[static_cast<std::size_t>(k - 1)] = !h.slot(k).empty();
    TImage* p = obrazy[n - 2];
    kresleni::hromadka(p->obraz, Image1->obraz, Image13->obraz, h.sloty, obsazeno);
    p->update();
}

void TForm1::kresleni2() { kresli(2, hra.naStole().pocitac1); }
void TForm1::kresleni3() { kresli(3, hra.naStole().pocitac2); }
void TForm1::kresleni4() { kresli(4, hra.naStole().pocitac3); }
void TForm1::kresleni5() { kresli(5, hra.naStole().pocitac4); }
void TForm1::kresleni6() { kresli(6, hra.naStole().pocitac5); }
void TForm1::kresleni7() { kresli(7, hra.naStole().hrac5); }
void TForm1::kresleni8() { kresli(8, hra.naStole().hrac4); }
void TForm1::kresleni9() { kresli(9, hra.naStole().hrac3); }
void TForm1::kresleni10() { kresli(10, hra.naStole().hrac2); }
void TForm1::kresleni11() { kresli(11, hra.naStole().hrac1); }

void TForm1::nakresliObraz(int n)
{
    const game::MistoHromadky m = game::hromadkaObrazu(n);
    const game::Stul& stul = hra.naStole();
    const game::Hromadka& h = m.strana == game::Strana::Pocitac ? stul.pocitac(m.cislo) : stul.hrac(m.cislo);
    load(q(h.vrch()));
    kresli(n, h);
}

void TForm1::Button1Click()
{
    vZavodu([this] { hra.Button1Click(); });
}

void TForm1::Start1Click()
{
    Button1Click();
}

void TForm1::Button2Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    vZavodu([this] { hra.Button2Click(); });
    ulozStatistiku();
    Button1->setFocus();
    QApplication::restoreOverrideCursor();
}

void TForm1::Rozdat1Click()
{
    Button2Click();
}

void TForm1::Konec1Click()
{
    close();
}

// Closing the table ends the program, also while the help is open. The
// other game of a network race is told goodbye.
void TForm1::closeEvent(QCloseEvent* e)
{
    zavreno_ = true;
    Timer1.zrus();
    sit.ukonci();
    hra.statistika.konecHry(ted());
    ulozStatistiku();
    QMainWindow::closeEvent(e);
    QCoreApplication::quit();
}

// Minimised (the window system sends the hide) or hidden: nobody watches the
// table, so a running game pauses. Focus moving to the game's own windows
// hides nothing and pauses nothing.
void TForm1::hideEvent(QHideEvent* e)
{
    QMainWindow::hideEvent(e);
    if (!zavreno_)
        vZavodu([this] { hra.skryto(); });
}

void TForm1::Timer1Timer()
{
    posledniTik_ = budik::tik(planovano_, Budik::ted());
    vZavodu([this] { hra.Timer1Timer(); });
}

void TForm1::klikNa(int sloupec)
{
    vZavodu([this, sloupec] { hra.klikNa(sloupec); });
}

void TForm1::Image7Click() { klikNa(1); }
void TForm1::Image8Click() { klikNa(2); }
void TForm1::Image9Click() { klikNa(3); }
void TForm1::Image10Click() { klikNa(4); }
void TForm1::Image11Click() { klikNa(5); }

void TForm1::FormKeyDown(QKeyEvent* e)
{
    const int sloupec = sloupecKlavesy(e);
    // A key that waited while the previous throw was handled was pressed
    // before the card it throws fitted: its own stamp tells.
    game::Stisk stisk;
    if (const std::optional<std::int64_t> ns = razitka_.stisk(e->timestamp(), Budik::ted()))
        stisk = game::cas::zNs(static_cast<double>(*ns));
    vZavodu([this, sloupec, stisk] { hra.FormKeyDown(sloupec, stisk); });
}

void TForm1::keyPressEvent(QKeyEvent* e)
{
    FormKeyDown(e);
    QMainWindow::keyPressEvent(e);
}

bool TForm1::eventFilter(QObject* o, QEvent* e)
{
    // A pile key on a focused button is the table's; everything else the
    // button may use, and what it leaves reaches keyPressEvent.
    if ((o == Button1 || o == Button2) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (sloupecKlavesy(k) != 0) {
            FormKeyDown(k);
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void TForm1::Nastaven1Click()
{
    Form2->exec();
}

void TForm1::Prohldnoutkarty1Click()
{
    Form3->exec();
}

// Not modal, like the help: the game goes on beside it.
void TForm1::Statistiky1Click()
{
    dopredu(Form6);
}

// Not modal: the table stays in play while the friend is found.
void TForm1::Sit1Click()
{
    dopredu(Form7);
}

void TForm1::Index1Click()
{
    dopredu(Form4);
}

void TForm1::OprogramuFrndal1Click()
{
    dopredu(Form5);
}

double TForm1::ted()
{
    // A monotonic clock: a game must not freeze or rush when the system
    // clock is set or moves to or from summer time.
    return game::cas::zNs(static_cast<double>(Budik::ted()));
}

void TForm1::pumpa()
{
    // The computer has just moved its moment: the clock wakes by the new one
    // while the waiting events run.
    preplanuj();
    QCoreApplication::processEvents();
}

void TForm1::ukazHromadu()
{
    if (hra.naStole().hromada.empty()) {
        ukazPrazdneMisto();
        return;
    }
    const QString kod = q(hra.naStole().hromada);
    ukaz(Image12, souborKarty(kod), kod + QStringLiteral(".bmp"));
}

void TForm1::ukazPrazdneMisto()
{
    ukaz(Image12, souborKarty(QStringLiteral("F")), QStringLiteral("F.bmp"));
}

void TForm1::nakresli(game::Strana s, int n)
{
    nakresliObraz(game::obrazHromadky(s, n));
}

void TForm1::ukazOvladani()
{
    // Only what changed is touched: this runs on every step of the countdown.
    const game::Ovladani o = game::ovladani(hra.fazeNaStole());
    if (o.button1 != zobrazeno_.button1) {
        const QString titulek = tr(o.button1.c_str());
        Button1->setText(titulek);
        Start1->setText(titulek);
    }
    if (o.button1Povolen != zobrazeno_.button1Povolen) {
        Button1->setEnabled(o.button1Povolen);
        Start1->setEnabled(o.button1Povolen);
    }
    if (o.button2Povolen != zobrazeno_.button2Povolen) {
        Button2->setEnabled(o.button2Povolen);
        Rozdat1->setEnabled(o.button2Povolen);
    }
    zobrazeno_ = o;
    const int odpocet = hra.odpocetNaStole();
    if (odpocet != zobrazenyOdpocet_) {
        Label13->setText(QString::number(odpocet));
        Label13->adjustSize();
        zobrazenyOdpocet_ = odpocet;
    }
}

void TForm1::preplanuj()
{
    const std::optional<std::int64_t> kdy = budik::dalsi(game::cas::naNs(hra.dalsiTik()), posledniTik_);
    if (!kdy) {
        Timer1.zrus();
        return;
    }
    planovano_ = *kdy;
    Timer1.nastav(planovano_);
}

void TForm1::ulozStatistiku()
{
    game::Statistika& s = hra.statistika;
    if (!s.neulozeno())
        return;
    if (nezapisovat) {
        s.ulozeno(s.souhrn);
    } else {
        try {
            s.ulozeno(zaznam::uloz(*ini, s.neulozene()));
        } catch (const ChybaZapisu&) {
            // The changes wait for the next save, which stores them onto the
            // record as the file holds it then.
        }
    }
    emit zmeneno();
}

bool TForm1::zmenNastaveni(QWidget* okno, const nastaveni::Zmena& zmena)
{
    if (nezapisovat) {
        zpravy::ukaz(tr("Nové nastavení nelze zapsat do souboru %1, nastavení bude tedy platné pouze do "
                        "ukončení aplikace.")
                         .arg(q(ini->FileName())),
                     zpravy::Druh::Zprava, okno);
    } else {
        try {
            nastaveni::uloz(*ini, zmena);
        } catch (const ChybaZapisu& chyba) {
            zpravy::ukaz(QString::fromUtf8(chyba.what()), zpravy::Druh::Chyba, okno);
            return false;
        }
    }
    pouzij(zmena);
    return true;
}

// The game goes on as it stands: a new countdown shows at its next reset, a
// new delay counts from the computer's last look.
void TForm1::pouzij(const nastaveni::Zmena& zmena)
{
    if (zmena.hodit)
        hra.hodit = *zmena.hodit;
    if (zmena.dat)
        hra.dat = *zmena.dat;
    if (zmena.jmeno) {
        jmeno = q(*zmena.jmeno);
        nastavTitulek();
    }
    preplanuj();
    if (zmena.averz)
        zvolAverzy(q(*zmena.averz));
    if (zmena.reverz) {
        reverz = q(*zmena.reverz);
        ukaz(Image13, souborReverzu(reverz), tr("Reverz"));
        malbal();
    }
    if (zmena.averz || zmena.reverz) {
        for (int n = 2; n <= 11; ++n)
            nakresliObraz(n);
        ukazHromadu();
    }
    emit zmeneno();
}

void TForm1::oznam(game::Vitez v)
{
    // The game is over: no tick may come while the message is shown.
    preplanuj();
    // The last card goes onto the screen now, not after the record's save,
    // which waits for the disk.
    repaint();
    ulozStatistiku();
    if (hra.souper() == game::Souper::Clovek) {
        ukazPozdeji(v == game::Vitez::Hrac ? tr("Vyhrál jsi") : net::textVitezi(sit.soupere()),
                    v == game::Vitez::Hrac ? zpravy::Druh::Zprava : zpravy::Druh::Varovani);
        return;
    }
    if (v == game::Vitez::Pocitac)
        zpravy::ukaz(tr("Vyhrál jsem"), zpravy::Druh::Varovani, this);
    else
        zpravy::ukaz(tr("Vyhrál jsi"), zpravy::Druh::Zprava, this);
}

void TForm1::ukazPozdeji(const QString& text, zpravy::Druh druh)
{
    QMetaObject::invokeMethod(
        this, [this, text, druh] { zpravy::ukaz(text, druh, this); }, Qt::QueuedConnection);
}

void TForm1::nastavTitulek()
{
    setWindowTitle(sit.hraje() ? net::textTitulek(jmeno, sit.soupere()) : QStringLiteral("Frndal"));
}

// A game against the computer under way counts as unfinished; the host
// deals, the guest waits for the host's deal.
void TForm1::zacniSit(const QString&)
{
    vZavodu([this] { hra.protiCloveku(sit.ja(), sit); });
    nastavTitulek();
    emit zmeneno();
}

void TForm1::skonciSit(const QString& text)
{
    vZavodu([this] { hra.protiPocitaci(); });
    nastavTitulek();
    emit zmeneno();
    ukazPozdeji(text + QLatin1Char(' ') + net::textSamProtiPocitaci(), zpravy::Druh::Varovani);
}

void TForm1::odpojSe()
{
    const bool hral = sit.hraje();
    sit.ukonci();
    if (hral)
        skonciSit(tr("Hru po síti jste ukončili."));
}
