#pragma once
// The statistics window: the player's wins and losses, runs and reaction
// times beside the computer's delay, with a picture of the last games.

#include <QString>
#include <QWidget>
#include <functional>

#include "ui_Unit6.h"

// Label10 holds the sentence; Label11 .. Label19 the games finished, won,
// lost and unfinished, the share of wins, the runs, the reactions overall and
// in the last game, and the missed chances; Label21 the games against people
// over the network; Image1 the last games.
class TForm6 : public QWidget, public Ui::TForm6 {
    Q_OBJECT
public:
    // Follows the main window's record and settings from now on: it must
    // exist already.
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    // Fills every figure, the sentence and the picture from the record and
    // the delay now in force.
    void FormShow();
    void Button1Click();   // Vynulovat
    void Button2Click();   // Hrát mým tempem
    void Button3Click();   // Zavřít

    // The computer's delay "Hrát mým tempem" sets: the player's median
    // reaction to the nearest 50 ms, within the settings dialog's range.
    static int tempo(int median);
    // The sentence that compares the player's median reaction with the
    // delay, each figure as it is, however large.
    static QString veta(int median, int hodit);

    // Asks the yes/no question before the record is cleared; a test puts its
    // answer here instead of a box that waits for a click.
    std::function<bool(const QString&)> otazka;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool zeptejSe(const QString& text);
};

extern TForm6* Form6;
