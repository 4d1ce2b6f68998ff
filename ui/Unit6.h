#pragma once
// The statistics window: the player's wins and losses, runs and reaction
// times beside the computer's delay, with a picture of the last games.

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TImage;
namespace Ui { class TForm6; }

class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    // Fills every figure, the sentence and the picture from the record and
    // the delay now in force.
    void FormShow();
    void Button1Click();   // Vynulovat
    void Button2Click();   // Hrát mým tempem
    void Button3Click();   // Zavřít

    // The computer's delay "Hrát mým tempem" sets: the player's median
    // reaction to the nearest 50 ms, within the settings dialog's 0 .. 5000.
    static int tempo(int median);
    // The sentence that compares the player's median reaction with the delay.
    static QString veta(int median, int hodit);

    // Asks the yes/no question before the record is cleared; a test puts its
    // answer here instead of a box that waits for a click.
    std::function<bool(const QString&)> otazka;

    QLabel* Label10;    // the sentence
    QLabel* Label11;    // games finished
    QLabel* Label12;    // won
    QLabel* Label13;    // lost
    QLabel* Label14;    // unfinished
    QLabel* Label15;    // share of wins
    QLabel* Label16;    // runs
    QLabel* Label17;    // reactions overall
    QLabel* Label18;    // reactions in the last game
    QLabel* Label19;    // missed chances
    TImage* Image1;     // the last games
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    bool zeptejSe(const QString& text);

    std::unique_ptr<Ui::TForm6> ui;
};

extern TForm6* Form6;
