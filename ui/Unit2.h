#pragma once
// The settings dialog: the seconds between stock cards, the computer player's
// delay, the face set and the card back, with a preview of each set.

#include <QDialog>
#include <QString>

#include "ui_Unit2.h"

class TForm2 : public QDialog, public Ui::TForm2 {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    void FormShow();
    void Button2Click();
    void Button1Click();
    QString depr(const QString& jmeno) const;
    void ComboBox1Change();
    void ComboBox2Change();
    // Index 0 .. 52 of a face set's pictures to its card code ("2a" .. "Ad",
    // 52 "F"); any other index leaves `kod` as it was.
    void dec(int index, QString& kod) const;
    void UpDown1Click(bool dalsi);
    // The computer player's group shows whether a computer plays.
    void ukazPocitace();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

extern TForm2* Form2;
