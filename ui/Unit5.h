#pragma once
// The about window: the game's name, version and a short note beside the
// makers' emblem.

#include <QWidget>

#include "ui_Unit5.h"

class TForm5 : public QWidget, public Ui::TForm5 {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

    void Button1Click();
};

extern TForm5* Form5;
