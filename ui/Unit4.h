#pragma once
// The help window: the rules and the user documentation, a credit line and
// two links to the makers.

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>

class QPlainTextEdit;
class QPushButton;
namespace Ui { class TForm4; }

// A label that opens a mail or web link when the left mouse button is
// pressed over it. The properties carry the same names as the window
// designer's, so the layout file sets them.
class TLinkLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(TLinkType LinkType MEMBER LinkType)
    Q_PROPERTY(QString HyperLink MEMBER HyperLink)
    Q_PROPERTY(QString MailSubject MEMBER MailSubject)
    Q_PROPERTY(QString MailText MEMBER MailText)
public:
    enum TLinkType { ltmailto, lthttp };
    Q_ENUM(TLinkType)

    explicit TLinkLabel(QWidget* parent = nullptr);

    TLinkType LinkType = ltmailto;
    QString HyperLink;
    QString MailSubject;
    QString MailText;

    // The link as handed to the system: nothing in it is encoded.
    QString odkaz() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// What the help and the about window share.
namespace okna {

// "MS Sans Serif", 11 pixels high; fontconfig stands in the system's sans serif.
QFont pismo();
// The client area a designed outer size leaves inside a classic Windows frame
// (8 pixels of frame across, title bar and frame 27 down), and back.
QSize klient(const QSize& vnejsi);
QSize vnejsi(const QSize& klient);
// The window's font and the button face colour (clBtnFace) as its background.
void nastavOkno(QWidget* okno);
// Places the window, by its designed outer size, in the middle of its screen.
void doprostred(QWidget* okno);

}  // namespace okna

// "mailto:" + address + "?Subject=" + subject + "&Body=" + body.
QString odkazPosty(const QString& adresa, const QString& predmet, const QString& text);
// "http://" + address.
QString odkazWebu(const QString& adresa);

// A text compiled into the program, read as UTF-8; the line end after the
// last line is dropped, so the text box gets no empty line at the end.
QString textZdroje(const QString& jmeno);

// The help window's outer width and height at its last resize, in the
// designed (Windows frame) units.
extern int vyska, sirka;

class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    void Button1Click();
    void FormResize();

    QPlainTextEdit* Memo1;
    QLabel* Label1;
    TLinkLabel* LinkLabel1;
    TLinkLabel* LinkLabel2;
    QPushButton* Button1;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    std::unique_ptr<Ui::TForm4> ui;
};

extern TForm4* Form4;
