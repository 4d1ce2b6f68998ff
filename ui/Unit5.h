#pragma once
// The about window: the game's name, version and a short note beside the
// makers' emblem.

#include <QWidget>
#include <memory>

class QFrame;
class QPushButton;
class QTextEdit;
class TImage;
namespace Ui { class TForm5; }

class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    void Button1Click();

    TImage* Image2;
    QFrame* Panel1;
    QTextEdit* Memo1;
    QPushButton* Button1;

private:
    std::unique_ptr<Ui::TForm5> ui;
};

extern TForm5* Form5;
