#pragma once
// The help window: the rules and the user documentation, a credit line and
// two links to the makers.

#include <QString>
#include <QWidget>

#include "ui_Unit4.h"

// A text compiled into the program, read as UTF-8; the line end after the
// last line is dropped, so the text box gets no empty line at the end.
QString textZdroje(const QString& jmeno);

// The help window's outer width and height at its last resize, in the
// designed (Windows frame) units.
extern int vyska, sirka;

class TForm4 : public QWidget, public Ui::TForm4 {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    void Button1Click();
    void FormResize();

protected:
    void resizeEvent(QResizeEvent* e) override;
};

extern TForm4* Form4;
