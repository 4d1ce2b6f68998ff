#include "ui/Unit4.h"

#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "ui/TLinkLabel.h"
#include "ui/jazyk.h"
#include "ui/vzhled.h"

TForm4* Form4 = nullptr;
int vyska = 335;
int sirka = 359;


QString textZdroje(const QString& jmeno)
{
    QFile f(jmeno);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

TForm4::TForm4(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setupUi(this);

    okna::nastavOkno(this);
    // Labels grow to their text where the system's stand-in for MS Sans Serif
    // runs wider than the designed width.
    for (QLabel* popisek : {Label1, static_cast<QLabel*>(LinkLabel1), static_cast<QLabel*>(LinkLabel2)})
        popisek->resize(std::max(popisek->width(), popisek->sizeHint().width()), popisek->height());
    Memo1->setPlainText(textZdroje(jazyk::zdroj(QStringLiteral("napoveda.txt"))));
    Memo1->moveCursor(QTextCursor::Start);

    setMinimumSize(okna::klient(QSize(270, 135)));
    okna::doprostred(this);

    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    if (!Form4)
        Form4 = this;
}

TForm4::~TForm4()
{
    if (Form4 == this)
        Form4 = nullptr;
}

void TForm4::Button1Click()
{
    hide();
}

// Controls keep their distance from the edges they are tied to; the
// remembered size carries the change from one resize to the next.
void TForm4::FormResize()
{
    const QSize vnejsi = okna::vnejsi(size());
    const int dW = vnejsi.width() - sirka;
    const int dH = vnejsi.height() - vyska;
    Button1->move(Button1->x() + dW, Button1->y() + dH);
    Label1->move(Label1->x(), Label1->y() + dH);
    LinkLabel1->move(LinkLabel1->x(), LinkLabel1->y() + dH);
    LinkLabel2->move(LinkLabel2->x(), LinkLabel2->y() + dH);
    Memo1->resize(Memo1->width() + dW, Memo1->height() + dH);
    vyska = vnejsi.height();
    sirka = vnejsi.width();
}

void TForm4::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    FormResize();
}
