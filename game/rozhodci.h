#pragma once
// The host's referee in a race between two people: every card onto the heap
// is decided here, first valid throw onto a heap state wins, a throw onto a
// state already gone is refused.
//
// Fair to both: everything counts from the moment it was made, not from when
// it reached the referee, and is decided one link delay later, in the order
// it was made. A guest's throw arrives one delay after it was made, so it
// counts at its arrival less that delay and is decided at once; the host's
// own throws and the stock cards its countdown turns are held that long, so
// that an earlier throw of the guest, still on its way, wins. A stock card
// reaches the guest one delay after it is decided, and the host's table shows
// it that much later too (ukazHostiteliZa), so both see it at the same moment.

#include <cstdint>
#include <limits>
#include <variant>

#include "game/hod.h"
#include "game/odklad.h"

namespace game {

class Rozhodci {
public:
    // Told after the table has changed, in the order of the heap's states.
    class Posluchac {
    public:
        virtual ~Posluchac() = default;
        virtual void naHromadu(const NaHromadu& r) = 0;
        virtual void odmitnut(const Hod& h) = 0;
    };

    enum class Verdikt {
        Prijat,
        Odmitnut,
        Stary,     // of an earlier deal: dropped without a word
        Nemozny,   // no honest guest could have sent it
    };

    // `stul` is the host's table, with the host's piles in the lower row.
    Rozhodci(Stul& stul, Posluchac& posluchac);

    // Without it the referee is the naive host: every throw decided when it
    // reaches it, the host's own at once. Kept for comparison.
    bool vyrovnavat = true;
    // Throws are taken only while the race runs; others are refused.
    bool hraje = false;
    // When the race last stopped (a pause, a win): a throw made before it is
    // judged as one made in the running race, whenever it is decided.
    std::int64_t zastaveno = std::numeric_limits<std::int64_t>::min();

    // The link's one-way delay as measured.
    void zpozdeni(std::int64_t ms) { zpozdeni_ = ms < 0 ? 0 : ms; }
    // How long the host's own throws are held.
    std::int64_t zpozdeni() const { return vyrovnavat ? zpozdeni_ : 0; }

    // A new deal: heap state 0 under the next deal's number; throws still
    // held are dropped with the old deal.
    void novaHra();
    std::uint16_t hra() const { return hra_; }
    std::uint32_t stav() const { return stav_; }

    void hodHostitele(const Hod& h, std::int64_t ted);
    Verdikt hodHosta(const Hod& h, std::int64_t ted);
    // The next stock card, turned now: held as the host's throws are, then
    // put onto the heap when nothing took the heap's state meanwhile, and
    // dropped when something did (a throw made before it).
    void balicek(const Karta& karta, std::int64_t ted);
    // Whether a stock card is held onto the heap as it stands.
    bool drziBalicek() const { return balicku_ > 0 && balicekNa_ == stav_; }
    // Decides the host's throws that are due.
    void tik(std::int64_t ted);
    // When the next held throw is due; a moment that never comes when none is.
    std::int64_t dalsi() const { return drzene_.dalsi(); }

    // How much later than its decision the host's own table shows a card
    // onto the heap.
    std::int64_t ukazHostiteliZa(const NaHromadu& r) const;

private:
    struct KartaBalicku {
        Karta karta;
        std::uint32_t stav;   // the heap's state it was turned onto
    };

    // Something held, and the moment it counts from.
    struct Drzeny {
        std::int64_t kdy;
        std::variant<Hod, KartaBalicku> co;
    };

    Verdikt posud(const Hod& h, std::int64_t kdy);

    Stul& stul_;
    Posluchac& posluchac_;
    Odklad<Drzeny> drzene_;
    int balicku_ = 0;              // stock cards held
    std::uint32_t balicekNa_ = 0;  // the state the last of them was turned onto
    std::int64_t zpozdeni_ = 0;
    std::uint16_t hra_ = 0;
    std::uint32_t stav_ = 0;
};

}  // namespace game
