/*
 * Races a friend over the network from a window that drives `Form1->sit`. The player either hosts
 * a game on a port under a fresh six-digit code, or searches the local network, or types an
 * address and connects with the friend's code. The name is confirmed before hosting or connecting.
 * Every change of state, whether caused here or by `sit`'s own signals, goes through `ukazStav`,
 * which enables the controls from whether `sit` is hosting, connecting, racing or free. Closing
 * the window stops only hosting or connecting; a race under way goes on.
 */
#include "ui/Unit7.h"

#include <QCloseEvent>
#include <QRegularExpressionValidator>
#include <QShowEvent>

#include "game/jmeno.h"
#include "net/Hledani.h"
#include "net/zprava.h"
#include "ui/Unit1.h"
#include "ui/radka.h"
#include "ui/vzhled.h"
#include "ui/zpravy.h"

TForm7* Form7 = nullptr;

namespace {

QString bezNuly(quint16 port)
{
    return QString::number(port);
}

}  // namespace

TForm7::TForm7(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    okna::vzhledStolu(this);
    setFixedSize(409, 256);
    okna::doprostred(this);
    QFont velke = Label5->font();
    velke.setPixelSize(18);
    velke.setBold(true);
    Label5->setFont(velke);
    // Any port from 1 to 65535 may be typed; the field starts at the game's usual port.
    SpinEdit1->setRange(1, 65535);
    SpinEdit1->setValue(net::PORT);
    // At most six digits can be typed; `Button3Click` checks that the code is complete.
    Edit3->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), Edit3));

    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm7::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm7::Button5Click);
    // Picking a found game copies its stored "address:port" into the address field. Clearing the
    // list reports row -1, which is passed over.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int radek) {
        if (radek >= 0)
            Edit2->setText(ListBox1->item(radek)->data(Qt::UserRole).toString());
    });

    if (Form1) {
        net::SitovaHra& sit = Form1->sit;
        // The game's own signals keep the window in step with waits, messages and endings it did
        // not cause.
        connect(&sit, &net::SitovaHra::ceka, this, [this](quint16 port) {
            ukazStav(tr("Čekám na druhého hráče na portu %1. Řekněte mu kód a adresu.").arg(bezNuly(port)));
        });
        connect(&sit, &net::SitovaHra::zacala, this, [this] {
            ukazStav();
            hide();
        });
        connect(&sit, &net::SitovaHra::zprava, this, [this](const QString& text) { ukazStav(text); });
        // A failure goes to the status line and also into an error box.
        connect(&sit, &net::SitovaHra::nezdar, this, [this](const QString& text) {
            ukazStav(text);
            zpravy::ukaz(text, zpravy::Druh::Chyba, this);
        });
        connect(&sit, &net::SitovaHra::skoncila, this, [this] { ukazStav(); });
    }
    if (!Form7)
        Form7 = this;
}

TForm7::~TForm7()
{
    if (Form7 == this)
        Form7 = nullptr;
}

void TForm7::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

// Closing the window works as Zavřít: hosting or connecting stops, a race does not.
void TForm7::closeEvent(QCloseEvent* e)
{
    Button4Click();
    e->accept();
}

void TForm7::FormShow()
{
    if (!Form1)
        return;
    // While busy, the name field keeps the name the game was started under.
    if (!Form1->sit.hleda() && !Form1->sit.hraje())
        Edit1->setText(Form1->jmeno);
    ListBox2->clear();
    const QStringList adresy = net::adresyPocitace();
    ListBox2->addItems(adresy.isEmpty() ? QStringList{tr("(žádná síť)")} : adresy);
    // Passing the line's own text keeps the last status across showings.
    ukazStav(Label9->text());
}

// Hosting and connecting are both "finding", told apart by the role `sit` plays. While racing, the
// opponent's line overrides `stav`. Otherwise a non-empty `stav` is shown, and an empty one clears
// the line only when free. So `ukazStav()` during connecting leaves "Připojuji se…" in place.
void TForm7::ukazStav(const QString& stav)
{
    const net::SitovaHra& sit = Form1->sit;
    const bool hostuje = sit.hleda() && sit.ja() == game::Ucastnik::Hostitel;
    const bool pripojuje = sit.hleda() && sit.ja() == game::Ucastnik::Host;
    const bool volno = !sit.hleda() && !sit.hraje();
    Edit1->setEnabled(volno);
    SpinEdit1->setEnabled(volno);
    Button1->setEnabled(volno || hostuje);
    Button1->setText(hostuje ? tr("&Zrušit") : tr("&Založit"));
    Label5->setText(hostuje ? sit.kod() : QStringLiteral("––––––"));
    GroupBox2->setEnabled(volno);
    Button5->setEnabled(sit.hraje() || pripojuje);
    if (sit.hraje())
        Label9->setText(tr("Hrajete proti hráči %1.").arg(sit.soupere()));
    else if (!stav.isEmpty() || volno)
        Label9->setText(stav);
}

// The typed name is normalised first; an empty or unchanged result keeps the current name. The
// name returned is `Form1->jmeno`, the one the race is then played under.
QString TForm7::potvrdJmeno()
{
    const std::string jmeno = game::upravJmeno(Edit1->text().toStdString());
    if (!jmeno.empty() && QString::fromStdString(jmeno) != Form1->jmeno) {
        // A name in letters the settings file cannot hold is raced under
        // for this run only, as the account's name is when it is such.
        if (nastaveni::lzeUlozitJmeno(jmeno)) {
            Form1->zmenNastaveni(this, {.jmeno = jmeno});
        } else {
            Form1->jmeno = QString::fromStdString(jmeno);
            Form1->nastavTitulek();
        }
    }
    Edit1->setText(Form1->jmeno);
    return Form1->jmeno;
}

void TForm7::Button1Click()
{
    // Button1 is Zrušit only while hosting; `ukazStav` disables it while connecting, so "finding"
    // here means hosting.
    if (Form1->sit.hleda()) {
        Form1->sit.ukonci();
        ukazStav(tr("Hra už na druhého hráče nečeká."));
        return;
    }
    SpinEdit1->interpretText();
    // Every new hosting draws a fresh code.
    hostuj(static_cast<quint16>(SpinEdit1->value()), QString::fromStdString(net::novyKod()));
}

void TForm7::hostuj(quint16 port, const QString& kod)
{
    // The field shows the port actually used.
    SpinEdit1->setValue(port);
    if (Form1->sit.hostuj(port, kod, potvrdJmeno()))
        ukazStav(tr("Čekám na druhého hráče na portu %1. Řekněte mu kód a adresu.").arg(bezNuly(port)));
    else
        ukazStav();
}

void TForm7::Button2Click()
{
    // Clearing the list drops the previous search's results before a new search starts.
    ListBox1->clear();
    // Each search lists its games anew.
    hledani_ = std::make_unique<net::Hledani>();
    connect(hledani_.get(), &net::Hledani::nalezeno, this,
            [this](const QString& jmeno, const QHostAddress& adresa, quint16 port) {
                const QString kam = adresa.protocol() == QAbstractSocket::IPv6Protocol
                                        ? QStringLiteral("[%1]:%2").arg(adresa.toString()).arg(port)
                                        : QStringLiteral("%1:%2").arg(adresa.toString()).arg(port);
                auto* polozka = new QListWidgetItem(QStringLiteral("%1 – %2").arg(jmeno, kam), ListBox1);
                polozka->setData(Qt::UserRole, kam);
            });
    hledani_->hledej(net::Hledani::mistniSit());
    ukazStav(tr("Hledám hry na místní síti…"));
}

void TForm7::Button3Click()
{
    const radka::Cil c = radka::cil(Edit2->text().trimmed().toStdString());
    // A parse error is reported before the code is checked.
    if (!c.chyba.empty()) {
        ukazStav(QString::fromStdString(c.chyba));
        return;
    }
    if (!net::platnyKod(Edit3->text().toStdString())) {
        ukazStav(tr("Zadejte šestimístný kód, který ukazuje kamarádova hra."));
        return;
    }
    pripoj(QString::fromStdString(c.adresa), c.port, Edit3->text());
}

void TForm7::pripoj(const QString& adresa, quint16 port, const QString& kod)
{
    // The field is rewritten in the same bracketed form the search list uses.
    Edit2->setText(adresa.contains(QLatin1Char(':')) ? QStringLiteral("[%1]:%2").arg(adresa).arg(port)
                                                     : QStringLiteral("%1:%2").arg(adresa).arg(port));
    Edit3->setText(kod);
    Form1->sit.pripoj(adresa, port, kod, potvrdJmeno());
    ukazStav(tr("Připojuji se ke hře na adrese %1…").arg(Edit2->text()));
}

void TForm7::Button4Click()
{
    // Only hosting or connecting is stopped; a race goes on while the window hides.
    if (Form1->sit.hleda())
        Form1->sit.ukonci();
    hide();
}

// The race ends for both: each goes on alone against the computer.
void TForm7::Button5Click()
{
    Form1->odpojSe();
    // Refreshes the buttons once the race has ended.
    ukazStav();
}
