#pragma once
// The card viewer: steps through the 53 pictures of the face set in use and
// counts those that are missing or unreadable.

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class TImage;
class TUpDown;
namespace Ui { class TForm3; }

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    void FormShow();
    void ComboBox1Change();
    void UpDown1Click(bool dalsi);
    void Button1Click();

    TImage* Image1;
    QComboBox* ComboBox1;
    TUpDown* UpDown1;
    QLabel* Label1;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();

    std::unique_ptr<Ui::TForm3> ui;
};

extern TForm3* Form3;
