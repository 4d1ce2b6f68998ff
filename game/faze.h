#pragma once
// The phase of a game, and what the controls show in each: the one place that
// holds the captions of the start button. The race keeps the phase; the
// window only shows what ovladani() derives from it.

#include <string>

namespace game {

enum class Faze {
    Pripravena,   // dealt, not started
    Bezi,         // the clocks run and both sides throw
    Zastavena,    // paused: both clocks stand
    Dohrana,      // a side has won
};

// Who won a finished game: the player, or the other side.
enum class Vitez { Pocitac, Hrac };

// The other side of the race: the computer player, or a person at another
// computer.
enum class Souper { Pocitac, Clovek };

inline const std::string START = "&Start";
inline const std::string STOP = "S&top";
inline const std::string POKRACOVAT = "Po&kračovat";

// The controls that tell the phase. The menu items share them: `Start1`
// always reads and is enabled as `Button1`, `Rozdat1` as `Button2`.
struct Ovladani {
    std::string button1;    // the caption: what a press will do
    bool button1Povolen;
    bool button2Povolen;    // a new deal may be made
    bool timer1;            // the game clock runs: the player's throws count

    bool operator==(const Ovladani&) const = default;
};

// A finished game keeps the caption it ended under, "S&top": a side wins
// only while the game runs.
Ovladani ovladani(Faze faze);

}  // namespace game
