#include "game/zrcadlo.h"

#include <algorithm>

namespace game {

namespace {

// Whether throw `h` of the player on side `s` still applies to table `v` at
// heap state `stav`: made onto that state and card, its card on top of its pile.
bool plati(const Hod& h, const Stul& v, std::uint32_t stav, Strana s)
{
    return h.stav == stav && h.videl == v.hromada && hromadka(v, s, h.hromadka).vrch() == h.karta;
}

}  // namespace

void Zrcadlo::rozdani(std::uint16_t hra, const Stul& rozdany)
{
    stul = rozdany;
    stul.hromada.clear();
    hra_ = hra;
    stav_ = 0;
    cekajici_.clear();
    ohlasene_.clear();
}

std::optional<Hod> Zrcadlo::hod(int n)
{
    if (n < 1 || n > 5 || cekajici_.size() >= NEJVIC_CEKA)
        return std::nullopt;
    std::uint32_t stav = 0;
    const Stul v = pohled(stav);
    const Karta& karta = v.hrac(n).vrch();
    if (karta.empty() || v.hromada.empty() || !pasujeNa(karta, v.hromada))
        return std::nullopt;
    cekajici_.push_back(Hod{hra_, ja_, n, karta, stav, v.hromada});
    return cekajici_.back();
}

Zrcadlo::Verdikt Zrcadlo::naHromadu(const NaHromadu& r)
{
    if (r.hra != hra_ || r.stav != stav_ + 1)
        return Verdikt::Nemozne;
    if (r.kdo) {
        const Strana s = strana(*r.kdo, ja_);
        if (r.hromadka < 1 || r.hromadka > 5 || hromadka(stul, s, r.hromadka).vrch() != r.karta
            || r.karta.empty() || !pasujeNa(r.karta, stul.hromada))
            return Verdikt::Nemozne;
        if (*r.kdo == ja_) {
            // The referee decides one player's throws in the order they came.
            if (cekajici_.empty() || cekajici_.front().hromadka != r.hromadka
                || cekajici_.front().karta != r.karta)
                return Verdikt::Nemozne;
            cekajici_.pop_front();
        }
        poloz(stul, s, r.hromadka);
    } else {
        if (r.karta.empty())
            return Verdikt::Nemozne;
        stul.hromada = r.karta;
    }
    stav_ = r.stav;
    // An announced throw is decided with its heap state: onto a state gone,
    // or onto this one as decided but not applying to it, the referee
    // refuses it, and no refusal of the host's throws is told.
    std::erase_if(ohlasene_, [this](const Hod& h) {
        return h.stav < stav_ || (h.stav == stav_ && !plati(h, stul, stav_, Strana::Pocitac));
    });
    return Verdikt::Dobre;
}

Zrcadlo::Verdikt Zrcadlo::odmitnut(const Hod& h)
{
    if (cekajici_.empty() || !(cekajici_.front() == h))
        return Verdikt::Nemozne;
    cekajici_.pop_front();
    return Verdikt::Dobre;
}

Zrcadlo::Verdikt Zrcadlo::ohlasen(const Hod& h)
{
    // An honest host announces a throw onto the referee's state or a chain
    // of its own beyond it, and every decision it made before reaches us
    // first: so never onto a state we know decided.
    if (h.hra != hra_ || h.kdo == ja_ || h.hromadka < 1 || h.hromadka > 5 || h.stav < stav_
        || h.stav > stav_ + NEJVIC_CEKA || ohlasene_.size() >= NEJVIC_OHLASENYCH || h.karta.empty()
        || !pasujeNa(h.karta, h.videl) || !drzi(stul, Strana::Pocitac, h.karta))
        return Verdikt::Nemozne;
    ohlasene_.push_back(h);
    return Verdikt::Dobre;
}

Stul Zrcadlo::pohled() const
{
    std::uint32_t stav = 0;
    return pohled(stav);
}

Stul Zrcadlo::pohled(std::uint32_t& stav) const
{
    Stul v = stul;
    stav = stav_;
    // A throw shows as made while it still applies to the table shown: once
    // a decision has taken its heap state, the card is back on its pile
    // before the refusal arrives, and so are the throws chained onto it.
    // At each state the player's own throw goes first: while it is undecided
    // the referee may yet give it that state, so an announced card of the
    // opponent's onto the same state waits for the decision.
    for (;;) {
        auto vlastni = std::find_if(cekajici_.begin(), cekajici_.end(),
                                    [&](const Hod& h) { return plati(h, v, stav, Strana::Hrac); });
        if (vlastni != cekajici_.end()) {
            poloz(v, Strana::Hrac, vlastni->hromadka);
            ++stav;
            continue;
        }
        auto cizi = std::find_if(ohlasene_.begin(), ohlasene_.end(),
                                 [&](const Hod& h) { return plati(h, v, stav, Strana::Pocitac); });
        if (cizi == ohlasene_.end())
            return v;
        poloz(v, Strana::Pocitac, cizi->hromadka);
        ++stav;
    }
}

}  // namespace game
