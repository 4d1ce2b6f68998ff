#pragma once
// The main window: the table, start-up and the handlers of the game. The one
// place that puts a setting in force in the running game.

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <random>

#include "cards/mista.h"
#include "game/hra.h"
#include "net/SitovaHra.h"
#include "settings/IniSoubor.h"
#include "settings/nastaveni.h"
#include "ui/Budik.h"
#include "ui/razitka.h"
#include "ui/zpravy.h"
#include "ui_Unit1.h"

class TImage;

// The designed components (Image1 .. Image14, Label13, Button1, Button2, the
// menu and its items) are the form's, by their names.
class TForm1 : public QMainWindow, public Ui::TForm1, private game::Okno {
    Q_OBJECT
public:
    // Runs start-up. `cesta` is the program folder ending in "/" (the folder
    // of the executable when empty). When start-up gives up, spusteno() is
    // false and the window must not be shown.
    explicit TForm1(const QString& cesta = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    bool spusteno() const { return spusteno_; }

    // The program's state the other windows read.
    QString cesta;
    // The settings file and the card folders, chosen once at start-up.
    mista::Mista mista;
    QString averz;   // the face set in play
    QString reverz;
    std::unique_ptr<IniSoubor> ini;
    bool nezapisovat = false;   // start-up could not write the settings file
    game::Hra hra;
    // The player's name, as the other player of a network race sees it.
    QString jmeno;
    // Racing a friend: finding the other game and the connection while racing.
    net::SitovaHra sit;

    // The picture of card `kod` ("F" the empty place) in face set `sada`, and
    // the picture of card back `jmeno`, in the card folders of `mista`.
    // Empty, a file that cannot load, when the set or back is no name (empty,
    // a path), so nothing outside the card folders is ever shown.
    QString souborKarty(const QString& sada, const QString& kod) const;
    QString souborReverzu(const QString& jmeno) const;
    // The picture of card `kod` in the face set in play, as above.
    QString souborKarty(const QString& kod) const;
    // Shows a picture file in `cil`, or the error card naming `text`.
    void ukaz(TImage* cil, const QString& soubor, const QString& text);

    void load(const QString& kod);
    void chyba(const QString& jmeno);
    void malbal();
    void kresleni2();
    void kresleni3();
    void kresleni4();
    void kresleni5();
    void kresleni6();
    void kresleni7();
    void kresleni8();
    void kresleni9();
    void kresleni10();
    void kresleni11();
    // load with the top card of the pile drawn in image n (2 .. 11), then its drawing routine.
    void nakresliObraz(int n);

    void Button1Click();
    void Button2Click();
    void Timer1Timer();

    // Settings confirmed in window `okno` (the settings dialog, the statistics
    // window): stored in one write, then put in force at once and the table
    // redrawn with a new face set or back. Gives whether they were put in
    // force: yes when written, and when this run writes nothing (after the
    // message saying they hold until the end); no when the write failed (its
    // error shown, the file unchanged).
    bool zmenNastaveni(QWidget* okno, const nastaveni::Zmena& zmena);

    // The record's changes (the games ended, a clear) stored onto the record
    // as the settings file holds it now, which another copy of the game may
    // have changed; the record shown is then the file's. Silent: with the
    // file unwritable the record lives for this run only, and changes whose
    // write failed are stored with the next save that succeeds.
    void ulozStatistiku();

    // The window's title: "Frndal", or who races whom over the network.
    void nastavTitulek();
    // The player leaves the race between two people, or stops finding one:
    // the other game is told goodbye, and a race under way goes on alone.
    void odpojSe();

signals:
    // The player's record was stored, or a setting put in force: the
    // statistics window shows both.
    void zmeneno();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormCreate();
    void FormKeyDown(QKeyEvent* e);
    void klikNa(int sloupec);
    void Image7Click();
    void Image8Click();
    void Image9Click();
    void Image10Click();
    void Image11Click();
    void Rozdat1Click();
    void Start1Click();
    void Konec1Click();
    void Nastaven1Click();
    void Prohldnoutkarty1Click();
    void Statistiky1Click();
    void Sit1Click();
    void Index1Click();
    void OprogramuFrndal1Click();
    void kresli(int n, const game::Hromadka& h);
    // Puts face set `sada` in play. Which card folder holds it (the player's
    // own may hold it in other letter case) is settled here, and when
    // `averz` is found changed, not for every card shown: finding it out
    // lists the player's "Averzy", which may hold any number of entries.
    void zvolAverzy(const QString& sada);
    void usadAverzy() const;
    void pouzij(const nastaveni::Zmena& zmena);
    // The race between two people begins, or its connection ended.
    void zacniSit(const QString& soupere);
    void skonciSit(const QString& text);
    // A message box shown once the handler under way has returned: the
    // other game goes on meanwhile, and may be gone by the time it closes.
    void ukazPozdeji(const QString& text, zpravy::Druh druh);

    // Every call into the race goes through here: the clock's next wake-up
    // is planned from the moments the race left, and a game the race put
    // into the record is stored.
    template <class Akce>
    void vZavodu(Akce akce)
    {
        akce();
        preplanuj();
        ulozStatistiku();
    }
    // The clock's next wake-up planned from the race's moments: the one place
    // that sets or stops Timer1.
    void preplanuj();

    // game::Okno
    double ted() override;
    void pumpa() override;
    void ukazHromadu() override;
    void ukazPrazdneMisto() override;
    void nakresli(game::Strana s, int n) override;
    void ukazOvladani() override;
    void oznam(game::Vitez v) override;

    mutable QString sadaSlozky_;     // the face set whose folder is settled,
    mutable QString slozkaAverzu_;   // and that folder; empty when it is no name
    Budik Timer1;
    Razitka razitka_;                // when the keys were pressed
    game::Ovladani zobrazeno_{};     // what the controls show,
    int zobrazenyOdpocet_ = -1;      // and the countdown
    std::int64_t planovano_ = 0;     // when Timer1 is to ring, in ns
    std::int64_t posledniTik_ = 0;   // the tick it last rang for
    std::mt19937 generator_;
    bool spusteno_ = false;
    bool zavreno_ = false;           // closed: the hide that follows is no pause
};

extern TForm1* Form1;
