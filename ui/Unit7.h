#pragma once
// The window for racing a friend at another computer: host a game (its port,
// this computer's addresses, the code the friend types) or join one (the
// games found on the local network, or an address typed by hand, and the
// host's code), under the player's name. Not modal: the table stays in play
// while the friend is found. Closing it stops the search; a race under way
// goes on.

#include <QString>
#include <QWidget>
#include <memory>

#include "ui_Unit7.h"

namespace net {
class Hledani;
}

class TForm7 : public QWidget, public Ui::TForm7 {
    Q_OBJECT
public:
    // Follows the main window's network game from now on: it must exist already.
    explicit TForm7(QWidget* parent = nullptr);
    ~TForm7() override;

    void FormShow();
    void Button1Click();   // Založit, or stop waiting
    void Button2Click();   // Hledat
    void Button3Click();   // Připojit
    void Button4Click();   // Zavřít
    void Button5Click();   // Odpojit

    // Hosts on `port` with `kod`, or joins `adresa`:`port` with `kod`, under
    // the name shown; the window shows how it goes.
    void hostuj(quint16 port, const QString& kod);
    void pripoj(const QString& adresa, quint16 port, const QString& kod);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The name in the field, made a name and stored when it changed.
    QString potvrdJmeno();
    // The controls as the network game stands; `stav` the line at the bottom.
    void ukazStav(const QString& stav = {});

    std::unique_ptr<net::Hledani> hledani_;
};

extern TForm7* Form7;
