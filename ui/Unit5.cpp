#include "ui/Unit5.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

#include "ui/TImage.h"
#include "ui/Unit4.h"
#include "ui/jazyk.h"
#include "ui/vzhled.h"
#include "ui/znak.h"

TForm5* Form5 = nullptr;

namespace {

// The note is broken into lines that fit the box in MS Sans Serif; where the
// system's stand-in for it runs wider, the font is narrowed just enough to
// keep those lines whole, since the disabled box cannot be scrolled.
void zuzDoSirky(QTextEdit* memo)
{
    const QTextDocument* d = memo->document();
    const qreal mez = memo->width() - 2 * d->documentMargin() - 2;
    QFont f = memo->font();
    for (int protazeni = 100; protazeni >= 50; --protazeni) {
        f.setStretch(protazeni);
        const QFontMetricsF m(f);
        qreal nejsirsi = 0;
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
            nejsirsi = std::max(nejsirsi, m.horizontalAdvance(b.text().trimmed()));
        if (nejsirsi <= mez)
            break;
    }
    memo->setFont(f);
}

}  // namespace

TForm5::TForm5(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);

    okna::nastavOkno(this);
    setFixedSize(okna::klient(QSize(194, 181)));

    Image2->nastav(znak());

    // The panel is disabled so that the text takes neither focus nor a
    // selection; the text keeps the colours of an enabled box all the same.
    QPalette p = Memo1->palette();
    for (auto skupina : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(skupina, QPalette::Base, palette().color(QPalette::Active, QPalette::Button));
        p.setColor(skupina, QPalette::Text, palette().color(QPalette::Active, QPalette::Text));
    }
    Memo1->setPalette(p);
    Memo1->document()->setDocumentMargin(2);
    Memo1->setPlainText(textZdroje(jazyk::zdroj(QStringLiteral("oprogramu.txt"))));
    QTextCursor kurzor(Memo1->document());
    kurzor.select(QTextCursor::Document);
    QTextBlockFormat stred;
    stred.setAlignment(Qt::AlignHCenter);
    kurzor.mergeBlockFormat(stred);
    zuzDoSirky(Memo1);

    okna::doprostred(this);
    connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    if (!Form5)
        Form5 = this;
}

TForm5::~TForm5()
{
    if (Form5 == this)
        Form5 = nullptr;
}

void TForm5::Button1Click()
{
    hide();
}
