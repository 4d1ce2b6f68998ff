#pragma once
// The help window: the rules and the user documentation, a credit line and
// two links to the makers.

#include <QLabel>
#include <QString>
#include <QWidget>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class TLinkLabel;
namespace Ui { class TForm4; }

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
