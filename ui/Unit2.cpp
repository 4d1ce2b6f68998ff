#include "ui/Unit2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <algorithm>
#include <string>

#include "cards/cesty.h"
#include "cards/mista.h"
#include "game/karta.h"
#include "settings/nastaveni.h"
#include "ui/TGroupBox.h"
#include "ui/TImage.h"
#include "ui/TSpinEdit.h"
#include "ui/TUpDown.h"
#include "ui/Unit1.h"
#include "ui/vzhled.h"

TForm2* Form2 = nullptr;

namespace {

// The item naming `jmeno` without regard to case; a name written exactly as
// on disk wins, as it does when the game looks the folder up. A name that
// could lead outside the card folders selects nothing.
int polozka(const QComboBox* seznam, const QString& jmeno)
{
    if (!cesty::jeJmeno(jmeno))
        return -1;
    int podobna = -1;
    for (int i = 0; i < seznam->count(); ++i) {
        const QString text = seznam->itemText(i);
        if (text == jmeno)
            return i;
        if (podobna < 0 && text.compare(jmeno, Qt::CaseInsensitive) == 0)
            podobna = i;
    }
    return podobna;
}

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    // The fields' limits and first values are the settings' own.
    for (const auto& [pole, cislo] : {std::pair{SpinEdit1, nastaveni::DAT}, std::pair{SpinEdit2, nastaveni::HODIT}}) {
        pole->setRange(cislo.nejmene, cislo.nejvice);
        pole->setValue(cislo.vychozi);
    }

    okna::vzhledStolu(this);
    okna::rozbalovaci(ComboBox1);
    okna::rozbalovaci(ComboBox2);
    setFixedSize(337, 176);
    // In the middle of the desktop the first time; placed once, it is never
    // centred again, so it reopens wherever the player left it.
    okna::doprostred(this);

    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    // Only the player's own choice refreshes a preview; filling and selecting
    // the lists on showing does not.
    connect(ComboBox1, &QComboBox::activated, this, &TForm2::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TForm2::ComboBox2Change);
    connect(UpDown1, &TUpDown::clicked, this, &TForm2::UpDown1Click);
    if (Form1)
        connect(Form1, &TForm1::zmeneno, this, &TForm2::ukazPocitace);
}

// In a race between two people no computer plays: its delay stays as it is
// stored, for the next game against the computer, and cannot be changed.
void TForm2::ukazPocitace()
{
    const bool clovek = Form1 && Form1->hra.souper() == game::Souper::Clovek;
    GroupBox1->setEnabled(!clovek);
    GroupBox1->setToolTip(clovek ? tr("V síťové hře hraje místo počítače kamarád. Zpoždění počítače platí pro hry "
                                      "proti počítači.")
                                 : QString());
}

// A spontaneous show is the window manager restoring the dialog, not a new
// showing: the player's unconfirmed changes stay.
void TForm2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

// Esc is not Storno here; only the buttons and the title bar close the dialog.
void TForm2::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The fields show what the file holds, not the settings in use: a value the
// file could not take must not look stored. A name the file lacks selects
// nothing.
void TForm2::FormShow()
{
    const nastaveni::Nastaveni soubor = nastaveni::nacti(*Form1->ini, "");
    SpinEdit1->setValue(soubor.dat);
    SpinEdit2->setValue(soubor.hodit);

    // The player's own sets and backs are listed with the shipped ones; a name
    // the game would refuse, or the settings file cannot hold, is left out,
    // as start-up passes it over: chosen, it could never be stored.
    ComboBox1->clear();
    for (const cesty::Polozka& p : mista::sady(Form1->mista.koreny))
        ComboBox1->addItem(p.jmeno);
    ComboBox1->setCurrentIndex(polozka(ComboBox1, text(soubor.averz)));

    ComboBox2->clear();
    for (const cesty::Polozka& p : mista::reverzy(Form1->mista.koreny))
        if (mista::lzeZvolit(depr(p.jmeno)))
            ComboBox2->addItem(depr(p.jmeno));
    ComboBox2->setCurrentIndex(polozka(ComboBox2, text(soubor.reverz)));

    ComboBox1Change();
    ComboBox2Change();
    ukazPocitace();
}

void TForm2::Button2Click()
{
    reject();
}

void TForm2::Button1Click()
{
    // Text still being typed counts as the player left it.
    SpinEdit1->interpretText();
    SpinEdit2->interpretText();
    // A failed write ends the confirmation: nothing is applied and the dialog
    // stays open.
    if (Form1->zmenNastaveni(this, {.dat = SpinEdit1->value(),
                                    .hodit = SpinEdit2->value(),
                                    .averz = ComboBox1->currentText().toStdString(),
                                    .reverz = ComboBox2->currentText().toStdString()}))
        accept();
}

QString TForm2::depr(const QString& jmeno) const
{
    return cesty::depr(jmeno);
}

void TForm2::ComboBox1Change()
{
    QString kod;
    dec(UpDown1->position(), kod);
    Form1->ukaz(Image1, Form1->souborKarty(ComboBox1->currentText(), kod), kod + QStringLiteral(".bmp"));
}

void TForm2::ComboBox2Change()
{
    const QString zadni = ComboBox2->currentText();
    Form1->ukaz(Image2, Form1->souborReverzu(zadni), zadni + QStringLiteral(".bmp"));
}

void TForm2::dec(int index, QString& kod) const
{
    std::string s = kod.toStdString();
    game::dec(index, s);
    kod = QString::fromStdString(s);
}

void TForm2::UpDown1Click(bool)
{
    ComboBox1Change();
}
