#pragma once
// The race: the game clock with start, pause and the stock, the other side
// and the player's moves, on plain data. The window gives the clock, the
// event pump and everything that shows; tests give their own.
//
// The other side is the computer player, or a person at another computer
// (game/souboj): then the player who hosts runs this race and its referee
// decides every card, and the guest's game shows what the host decided. A
// network game never pauses by itself, also not when its window is
// minimised: the other player's race goes on.

#include <memory>

#include "game/faze.h"
#include "game/oznameni.h"
#include "game/rozdat.h"
#include "game/statistika.h"
#include "game/stul.h"

namespace game {

class Souboj;

// What the race needs from the window. The window also plans the clock's
// next wake-up, from dalsiTik(), whenever events may run next: on leaving each
// of its handlers that calls into the race, and on entering pumpa() and oznam().
class Okno {
public:
    virtual ~Okno() = default;
    virtual double ted() = 0;                    // now, in days (game/cas.h)
    virtual void pumpa() = 0;                    // let every waiting window event run
    virtual void ukazHromadu() = 0;              // the heap shows stul.hromada
    virtual void ukazPrazdneMisto() = 0;         // the heap shows the empty place
    virtual void nakresli(Strana s, int n) = 0;  // pile n (1 .. 5) of side s
    virtual void ukazOvladani() = 0;             // the controls show faze() and label13 anew
    virtual void oznam(Vitez v) = 0;             // the winner's message; returns when closed
};

class Hra {
public:
    Hra(Okno& okno, Nahoda nahoda);
    ~Hra();

    Stul stul;
    int dat = 5;        // seconds the heap may stand unchanged before a stock card
    int hodit = 1000;   // milliseconds between the computer's looks
    int label13 = 5;    // the countdown shown; its only store
    bool hazi = false;  // a computer attempt is under way or due

    // Moments in days: when the countdown last stepped, and from when the
    // computer's delay is counted; and both as offsets kept over a pause.
    double casodpoctu = 0;
    double cashodu = 0;
    double posunodpoctu = 0;
    double posunhodu = 0;

    // The player's record, kept as the race goes.
    Statistika statistika;

    // Where the game stands; the controls show ovladani(faze()).
    Faze faze() const { return faze_; }
    // A side has won this game.
    bool dohrano() const { return faze_ == Faze::Dohrana; }

    enum class Odesilatel { Uzivatel, Timer1 };

    // Start, pause, continue; from the timer, the next stock card.
    void Button1Click(Odesilatel odesilatel = Odesilatel::Uzivatel);

    // Whether a running game pauses when its window is minimised or hidden.
    // Against the computer it does, since nobody watches the table; a side
    // that does not wait for this player (a person racing over the network:
    // protiCloveku) sets it false, protiPocitaci true again.
    bool staniPriSkryti = true;
    // The window was minimised or hidden: a running game pauses as space
    // pauses it, and stays paused when the window comes back.
    void skryto();
    void reset();
    void Timer1Timer();
    void hazeni();

    // The player's pile in table column 1 (leftmost, hrac5) .. 5 (hrac1).
    void klikNa(int sloupec);
    void klik();
    // A key press: `sloupec` 1 .. 5 for the pile keys, 0 for any other key;
    // `stisk` when it was pressed, where the window can tell.
    void FormKeyDown(int sloupec, Stisk stisk = std::nullopt);

    // A new deal: the table ready to start.
    void Button2Click();
    void rozdat();

    // The earliest moment at which Timer1Timer has something to do; while the
    // game does not run, a moment that never comes.
    double dalsiTik() const;

    // A race between two people begins, this player being `ja`, and what it
    // tells the other game goes through `spojka`. A game under way against
    // the computer counts as unfinished. The host deals anew; the guest's
    // table stays empty until the host's deal comes.
    void protiCloveku(Ucastnik ja, Spojka& spojka);
    // The other game is gone. The game under way counts as unfinished, the
    // table stays as it was shown with the opponent's piles the computer's
    // (the guest's stock made of the cards not dealt), and a running game
    // pauses: continuing goes on against the computer.
    void protiPocitaci();
    // Who the other side is.
    Souper souper() const { return souboj_ ? Souper::Clovek : Souper::Pocitac; }
    // The race between two people under way; none against the computer.
    Souboj* souboj() { return souboj_.get(); }
    const Souboj* souboj() const { return souboj_.get(); }

    // What the window shows: against the computer the race itself, in a race
    // between two people this player's table of it.
    const Stul& naStole() const;
    Faze fazeNaStole() const;
    int odpocetNaStole() const;

private:
    friend class Souboj;

    // Start, pause, continue, or the next stock card.
    void stiskni(Odesilatel odesilatel);
    // The controls show the race as it stands; in a race between two people
    // both tables are told instead.
    void ukazOvladani();
    double zpozdeni() const;
    bool hodZ(Hromadka& p, Stisk stisk = std::nullopt);
    void skladani1();
    void skladani2();
    void kresliHrace();
    void vyhra(Vitez v);

    Okno& okno_;
    Nahoda nahoda_;
    Faze faze_ = Faze::Pripravena;
    std::unique_ptr<Souboj> souboj_;
};

}  // namespace game
