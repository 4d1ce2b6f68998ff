#pragma once
// The card viewer: steps through the 53 pictures of the face set in use and
// counts those that are missing or unreadable.

#include <QDialog>

#include "ui_Unit3.h"

class TForm3 : public QDialog, public Ui::TForm3 {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    void FormShow();
    void ComboBox1Change();
    void UpDown1Click(bool dalsi);
    void Button1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();
};

extern TForm3* Form3;
