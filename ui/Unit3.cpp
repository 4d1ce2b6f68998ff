#include "ui/Unit3.h"

#include <QApplication>
#include <QShowEvent>

#include "cards/obrazky.h"
#include "ui/TImage.h"
#include "ui/TUpDown.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/vzhled.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setupUi(this);

    okna::vzhledStolu(this);
    setFixedSize(169, 113);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    okna::rozbalovaci(ComboBox1);
    // In the middle of the desktop, not over the table.
    okna::doprostred(this);

    // Only the player's own choice changes the card; the arrows select items
    // themselves and then show the card once.
    connect(ComboBox1, &QComboBox::activated, this, &TForm3::ComboBox1Change);
    connect(UpDown1, &TUpDown::clicked, this, &TForm3::UpDown1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    FormCreate();
}

void TForm3::FormCreate()
{
    ComboBox1->setCurrentIndex(0);
}

// A spontaneous show is the window manager restoring the viewer, not a new
// showing, and needs no recount.
void TForm3::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

// Every showing counts anew: the face set may have changed in the settings
// dialog, or on disk, since the last one.
void TForm3::FormShow()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int chyb = 0;
    for (int i = 0; i <= 52; ++i) {
        QString kod;
        Form2->dec(i, kod);
        if (!obrazky::nacti(Form1->souborKarty(kod), Image1->obraz))
            ++chyb;
    }
    Label1->setText(tr("Chyb: %1 z 53").arg(chyb));
    ComboBox1Change();
    QApplication::restoreOverrideCursor();
}

void TForm3::ComboBox1Change()
{
    QString kod;
    Form2->dec(ComboBox1->currentIndex(), kod);
    Form1->ukaz(Image1, Form1->souborKarty(kod), kod + QStringLiteral(".bmp"));
    UpDown1->setPosition(ComboBox1->currentIndex());
}

// The arrows move only when their position changed, and it always equals the
// selected item, so they stop at both ends of the list.
void TForm3::UpDown1Click(bool dalsi)
{
    ComboBox1->setCurrentIndex(ComboBox1->currentIndex() + (dalsi ? 1 : -1));
    ComboBox1Change();
}

void TForm3::Button1Click()
{
    accept();
}
