#pragma once
// A race between two people, as one of them plays it: the other side of the
// race is a person at another computer. The host's game runs the race (Hra)
// and its referee decides every card; each player's table shows what the
// referee decided: the guest's as the host's messages come, the host's one
// link delay after the guest's is sent them, so that both see the stock
// cards, the countdown and the phase at the same moment. Each player sees
// their own card leave at once, and the guest the host's card as soon as it
// is thrown, wherever no throw of the guest's own may still take that heap
// state (Zrcadlo).
//
// Everything runs on the race's injected clock, so that a test plays two of
// them over a simulated link as the race against the computer is played.

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "game/odklad.h"
#include "game/oznameni.h"
#include "game/rozhodci.h"
#include "game/zrcadlo.h"

namespace game {

class Hra;

class Souboj : private Rozhodci::Posluchac {
public:
    // Made by Hra::protiCloveku: `hra` is this player's race; the host's
    // referee decides on its table.
    Souboj(Hra& hra, Ucastnik ja, Spojka& spojka);

    Ucastnik ja() const { return ja_; }

    // This player's table as shown, its countdown and phase, and the deal
    // it shows (0 before the first).
    const Stul& stul() const { return stul_; }
    int odpocet() const { return odpocet_; }
    Faze faze() const { return faze_; }
    std::uint16_t hra() const { return zrcadlo_.hra(); }
    const Zrcadlo& zrcadlo() const { return zrcadlo_; }
    // The deal shown, as it was dealt, in this player's rows.
    const Stul& rozdany() const { return rozdany_; }

    // Host: the link's one-way delay as measured, in ms, and the referee.
    void zpozdeni(std::int64_t ms) { rozhodci_.zpozdeni(ms); }
    const Rozhodci& rozhodci() const { return rozhodci_; }
    Rozhodci& rozhodci() { return rozhodci_; }

    // The player throws the top card of table column `sloupec` (1 .. 5) as
    // the table shows it, while it shows the race running.
    void hod(int sloupec);
    // Start, stop or continue, as the player saw the race.
    void tlacitko();
    // A new deal: the host's own when its race allows one; the guest asks.
    void chciRozdat();

    // What the other game sent. False when no honest game sends it: the
    // connection is to end.
    bool prijmi(const Oznameni& o);    // at the guest
    bool prijmi(const Pozadavek& p);   // at the host

    // Releases what is due now: the referee's held throws and stock cards,
    // and what the host's own table shows later.
    void tik();
    // When tik has something to do next, in ms of the race's clock; a
    // moment that never comes when nothing waits.
    std::int64_t dalsi() const;

    // The host's race calls these. A new deal of the race's table; a stock
    // card turned (the referee holds it); whether one is held onto the heap
    // as it stands; the race's countdown or phase may have changed.
    void rozdej();
    void balicek(const Karta& karta);
    bool cekaBalicek() const { return rozhodci_.drziBalicek(); }
    void oznamStav();

private:
    // Rozhodci::Posluchac: the follow-up of every card as after any throw.
    void naHromadu(const NaHromadu& r) override;
    void odmitnut(const Hod& h) override;

    // Host: tells the guest now, and its own table `za` ms later.
    void oznam(const Oznameni& o, std::int64_t za);
    void ukazDalsi();
    // This player's table takes what the host told; false when no honest
    // host tells it.
    bool ukaz(const Oznameni& o);
    bool ukazFazi(const FazeHry& f);
    void prekresli(const Stul& predtim, bool vse);
    void dohraj(Ucastnik vitez);
    void stiskni(const Tlacitko& t);
    void rozdejNa(std::uint16_t hra);
    std::int64_t ted() const;

    Hra& hra_;
    Ucastnik ja_;
    Spojka& spojka_;
    Rozhodci rozhodci_;   // decides only at the host
    Zrcadlo zrcadlo_;
    Stul stul_;           // zrcadlo_.pohled() as last drawn
    Stul rozdany_;
    int odpocet_;
    Faze faze_ = Faze::Pripravena;
    Odklad<Oznameni> ukaz_;
    // When this player threw each own card still undecided, and when each
    // announced card of the opponent's came: a reaction counts from what the
    // player was shown.
    std::deque<double> casyHodu_;
    std::deque<std::pair<Hod, double>> casyOhlaseni_;
    // Host: what both tables were last told of the race.
    FazeHry oznamenaFaze_;
    int oznamenyOdpocet_ = 0;
    std::optional<Ucastnik> vitez_;
};

}  // namespace game
