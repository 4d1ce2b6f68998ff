#pragma once
// The player's record: games won, lost and left unfinished, the run of wins,
// and how fast the player reacts. Fed by the race at the moments it already
// handles (start, pause, a card onto the heap, a restacking, a win, a deal),
// so measuring costs the race no timer and no wake-up of its own.

#include <cstdint>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "game/faze.h"
#include "game/stul.h"

namespace game {

// Who put the card onto the heap.
enum class Kdo { Hrac, Pocitac, Balicek };

// When the player pressed the key that threw, in days of the race's clock;
// nothing where the window cannot tell (a click, a platform that stamps no
// key with its time).
using Stisk = std::optional<double>;

// A throw the window could not time by the key's own moment counts as a
// reaction only from this long after the card fitted, in ms: a shorter one
// is a key pressed before, that waited while the previous throw was handled.
// Athletics calls a start under 100 ms false.
inline constexpr int NEJKRATSI_BEZ_STISKU = 100;

// One game as kept in the record.
struct Partie {
    int median = -1;      // the player's median reaction, ms; -1 when no throw was timed
    int nejlepsi = -1;    // the player's fastest reaction, ms; -1 likewise
    int hody = 0;         // the player's throws
    int propasene = 0;    // missed chances
    std::int64_t ms = 0;  // the game's running time, pauses left out
    // Against the computer 'h' the player won, 'p' the computer won, 'n'
    // unfinished; against a person over the network 'H', 'P' and 'N' alike.
    char vysledek = 'n';

    bool operator==(const Partie&) const = default;
};

// The record cleared (Vynulovat).
struct Vynulovani {
    bool operator==(const Vynulovani&) const = default;
};

// A change of the record: a game that went into it, or the record cleared.
// A copy of the game stores its changes onto the record as the settings file
// holds it at that moment, so that the games of another copy sharing the file
// stay, and a clear made there holds for the games that end here after it.
using ZmenaZaznamu = std::variant<Partie, Vynulovani>;

// The totals that outlive a run.
struct Souhrn {
    static constexpr std::size_t POSLEDNICH = 50;

    std::int64_t odehrano = 0;        // games that a side won
    std::int64_t vyhral = 0;          // won by the player
    std::int64_t prohral = 0;         // won by the computer
    std::int64_t nedohrano = 0;       // started, then dealt anew or left by Konec before a win
    std::int64_t serie = 0;           // the player's current run of wins
    std::int64_t nejdelsiSerie = 0;   // the longest run of wins
    // Games against people over the network, counted apart from all above.
    std::int64_t lideVyhral = 0;      // won by the player
    std::int64_t lideProhral = 0;     // won by the other player
    std::int64_t lideNedohrano = 0;   // dealt anew, left, or the connection lost before a win
    int nejlepsi = -1;       // the fastest reaction ever timed, ms; -1 none yet
    std::deque<Partie> posledni;   // the last games, the oldest first

    bool operator==(const Souhrn&) const = default;

    // The median of the last games' medians (games with none left out); -1 when none.
    int median() const;
    // The player's share of won games, in per cent rounded down; -1 before the first.
    int podilVyher() const;

    // The record after `zmena`. A game counts by its result: a win adds to
    // the run of wins, a loss ends the run, an unfinished game leaves it; its
    // fastest reaction may be the best ever; it becomes the latest of the
    // last games, the oldest going beyond POSLEDNICH. A game against a person
    // counts only in the totals of such games, its reactions as any game's.
    // A clear leaves nothing.
    void proved(const ZmenaZaznamu& zmena);
};

// The median of `hodnoty` (the mean of the middle two, rounded down, for an
// even count); -1 for none.
int median(std::vector<int> hodnoty);

class Statistika {
public:
    Souhrn souhrn;
    // Against whom a game started now is played.
    Souper souper = Souper::Pocitac;

    // The clock runs: the start of a game or continuing it. A clock already
    // running is left as it is.
    void bezi(double ted);
    // A pause: the running time stands still until bezi.
    void stoji(double ted);
    // A card went onto the heap; `stul` is the table after it. A throw of
    // the player's was a reaction to the first of its top cards that fitted
    // since the heap last changed, when the key was pressed (`stisk`) after
    // that card fitted; without the key's moment, when it came at least
    // NEJKRATSI_BEZ_STISKU after. Either way it counts as a throw.
    void hromada(double ted, const Stul& stul, Kdo kdo, Stisk stisk = std::nullopt);
    // The player's piles were restacked; `stul` is the table after it.
    void skladani(double ted, const Stul& stul);
    // A side won: the game goes into the record.
    void vyhra(double ted, Vitez vitez);
    // A new deal, or the program ending: a game that was started and not
    // decided goes into the record as unfinished. A game never started counts
    // nothing.
    void konecHry(double ted);

    // Clears the record: the totals and the last games. A game under way
    // goes on and is counted when it ends.
    void vynuluj();

    // The changes of `souhrn` not yet stored, oldest first: every game that
    // went into the record and every vynuluj.
    const std::vector<ZmenaZaznamu>& neulozene() const { return neulozene_; }
    bool neulozeno() const { return !neulozene_.empty(); }
    // The changes are stored, and `ulozeny` is the record as stored: what the
    // settings file held, which another copy may have changed, with them applied.
    void ulozeno(Souhrn ulozeny);

    // The game under way: its timed reactions (ms) and missed chances.
    const std::vector<int>& reakce() const { return reakce_; }
    int propasene() const { return propasene_; }

private:
    double hrano(double ted) const;
    std::optional<int> reakce(double ted, Stisk stisk) const;
    void podivejSe(double ted, const Stul& stul);
    void zapis(Partie p);
    void zmen(const ZmenaZaznamu& zmena);

    bool rozehrana_ = false;   // started and not yet decided
    Souper souperHry_ = Souper::Pocitac;   // the game under way is against
    bool bezi_ = false;        // the clock runs
    double hranoDni_ = 0;      // running time up to the last pause, in days (game/cas.h)
    double usek_ = 0;          // when the clock last started running
    std::optional<double> mozno_;   // running time since when the player could throw
    std::vector<int> reakce_;
    int hody_ = 0;
    int propasene_ = 0;
    std::vector<ZmenaZaznamu> neulozene_;
};

}  // namespace game
