#pragma once
// The settings dialog: the seconds between stock cards, the computer player's
// delay, the face set and the card back, with a preview of each set.

#include <QDialog>
#include <QString>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class TGroupBox;
class TImage;
class TSpinEdit;
class TUpDown;
namespace Ui { class TForm2; }

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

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

    TSpinEdit* SpinEdit1;
    QLabel* Label1;
    QLabel* Label2;
    TGroupBox* GroupBox1;
    QLabel* Label3;
    TSpinEdit* SpinEdit2;
    QLabel* Label4;
    QComboBox* ComboBox1;
    QLabel* Label5;
    QComboBox* ComboBox2;
    QLabel* Label6;
    QPushButton* Button1;
    QPushButton* Button2;
    TImage* Image1;
    TImage* Image2;
    QLabel* Label7;
    QLabel* Label8;
    TUpDown* UpDown1;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::unique_ptr<Ui::TForm2> ui;
};

extern TForm2* Form2;
