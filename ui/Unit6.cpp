/*
 * Fills the statistics window from the main window's record and its delay in force. Every showing
 * refills it, and so does each `zmeneno` signal from the main window while the window is visible.
 * Clearing asks first, then has the main window store the emptied record. "Hrát mým tempem" puts a
 * delay rounded from the player's median in force through the same path the settings dialog uses.
 * `Form6` names the first window made, until that window is destroyed.
 */
#include "ui/Unit6.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "game/statistika.h"
#include "settings/nastaveni.h"
#include "ui/TImage.h"
#include "ui/Unit1.h"
#include "ui/graf.h"
#include "ui/vzhled.h"

TForm6* Form6 = nullptr;

namespace {

// The dash shown wherever a figure does not exist yet: a negative median, best time or share of
// wins, or no stored games.
const QString NIC = QStringLiteral("–");

QString ms(int hodnota)
{
    return hodnota < 0 ? NIC : QStringLiteral("%1 ms").arg(hodnota);
}

// Each figure is judged alone, so one missing figure still shows as a dash; for example, median
// 240 with best -1 gives "medián 240 ms, nejlepší –".
QString reakce(int median, int nejlepsi)
{
    if (median < 0 && nejlepsi < 0)
        return QCoreApplication::translate("TForm6", "zatím žádná");
    return QCoreApplication::translate("TForm6", "medián %1, nejlepší %2").arg(ms(median), ms(nejlepsi));
}

}  // namespace

TForm6::TForm6(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);

    okna::vzhledStolu(this);
    setFixedSize(361, 355);
    // A picture of the label's own size that `graf::kresli` draws the last games into at each
    // `FormShow`.
    Image1->nastav(QImage(Image1->size(), QImage::Format_RGB32));
    okna::doprostred(this);

    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm6::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm6::Button3Click);
    // Shown, it follows every stored record and every setting put in force.
    if (Form1)
        connect(Form1, &TForm1::zmeneno, this, [this] {
            if (isVisible())
                FormShow();
        });
    if (!Form6)
        Form6 = this;
}

TForm6::~TForm6()
{
    if (Form6 == this)
        Form6 = nullptr;
}

// Every show refills the window, spontaneous ones too: it holds nothing the player typed that a
// refill could lose.
void TForm6::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    FormShow();
}

// Sums and differences in 64 bits: a hand-edited file may hold a median or
// a delay near either end of int.
int TForm6::tempo(int median)
{
    // Rounds to the nearest 50, then clamps into the settings dialog's range; for example, 237
    // gives (237 + 25) / 50 * 50 = 250, and 224 gives 249 / 50 * 50 = 200.
    constexpr qint64 KROK = 50;   // ms
    return static_cast<int>(std::clamp<qint64>((median + KROK / 2) / KROK * KROK, nastaveni::HODIT.nejmene,
                                               nastaveni::HODIT.nejvice));
}

QString TForm6::veta(int median, int hodit)
{
    if (median < 0)
        return tr("Zatím není změřena žádná vaše reakce; počítač hází po %1 ms.").arg(hodit);
    if (median == hodit)
        return tr("Váš medián reakce je %1 ms a počítač hází po stejných %1 ms: jste stejně rychlí.").arg(median);
    // Positive when the delay is longer than the player's median; for example, median 240 with
    // delay 300 gives 60, so the player is 60 ms faster, while median 350 gives -50, shown negated
    // as 50.
    const qint64 rozdil = qint64{hodit} - median;
    if (rozdil > 0)
        return tr("Váš medián reakce je %1 ms, počítač hází po %2 ms: jste o %3 ms rychlejší než on.")
            .arg(median)
            .arg(hodit)
            .arg(rozdil);
    return tr("Váš medián reakce je %1 ms, počítač hází po %2 ms: počítač je o %3 ms rychlejší než vy.")
        .arg(median)
        .arg(hodit)
        .arg(-rozdil);
}

void TForm6::FormShow()
{
    if (!Form1)
        return;
    const game::Souhrn& s = Form1->hra.statistika.souhrn;
    const int hodit = Form1->hra.hodit;
    Label11->setText(QString::number(s.odehrano));
    Label12->setText(QString::number(s.vyhral));
    Label13->setText(QString::number(s.prohral));
    Label14->setText(QString::number(s.nedohrano));
    Label15->setText(s.podilVyher() < 0 ? NIC : QStringLiteral("%1 %").arg(s.podilVyher()));
    Label21->setText(tr("vyhráno %1, prohráno %2, nedohráno %3").arg(s.lideVyhral).arg(s.lideProhral).arg(s.lideNedohrano));
    Label16->setText(tr("%1 (nejdelší %2)").arg(s.serie).arg(s.nejdelsiSerie));
    Label17->setText(reakce(s.median(), s.nejlepsi));
    // Without stored games both lines are dashes; otherwise the reactions are the last game's, and
    // the missed chances are given for the last game and summed over every stored game.
    if (s.posledni.empty()) {
        Label18->setText(NIC);
        Label19->setText(NIC);
    } else {
        const game::Partie& p = s.posledni.back();
        Label18->setText(reakce(p.median, p.nejlepsi));
        qint64 vsechny = 0;   // a hand-edited file may hold huge counts
        for (const game::Partie& h : s.posledni)
            vsechny += h.propasene;
        Label19->setText(tr("v poslední hře %1, v uložených hrách %2").arg(p.propasene).arg(vsechny));
    }
    Label10->setText(veta(s.median(), hodit));
    // Matches the early return in `Button2Click`: without a measured median there is no tempo to
    // set.
    Button2->setEnabled(s.median() >= 0);
    graf::kresli(Image1->obraz, s.posledni, hodit);
    Image1->update();
}

bool TForm6::zeptejSe(const QString& text)
{
    // A test's answer takes the place of the box.
    if (otazka)
        return otazka(text);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Frndal"), text, QMessageBox::NoButton, this);
    QPushButton* ano = box.addButton(tr("&Ano"), QMessageBox::YesRole);
    // "Ne" is the default, so Enter alone never clears the record; closing the box without a click
    // also counts as no.
    box.setDefaultButton(box.addButton(tr("&Ne"), QMessageBox::NoRole));
    box.exec();
    return box.clickedButton() == ano;
}

void TForm6::Button1Click()
{
    if (!zeptejSe(tr("Opravdu chcete vynulovat všechny statistiky?")))
        return;
    // The cleared record is stored at once, as any change to the record is.
    Form1->hra.statistika.vynuluj();
    Form1->ulozStatistiku();
}

// Stored as the settings dialog stores the delay, and in force at once.
void TForm6::Button2Click()
{
    const int median = Form1->hra.statistika.souhrn.median();
    if (median < 0)
        return;
    Form1->zmenNastaveni(this, {.hodit = tempo(median)});
}

void TForm6::Button3Click()
{
    hide();
}
