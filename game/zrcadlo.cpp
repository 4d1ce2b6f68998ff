#include "game/zrcadlo.h"

namespace game {

void Zrcadlo::rozdani(std::uint16_t hra, const Stul& rozdany)
{
    stul = rozdany;
    stul.hromada.clear();
    hra_ = hra;
    stav_ = 0;
    cekajici_.clear();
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
    return Verdikt::Dobre;
}

Zrcadlo::Verdikt Zrcadlo::odmitnut(const Hod& h)
{
    if (cekajici_.empty() || !(cekajici_.front() == h))
        return Verdikt::Nemozne;
    cekajici_.pop_front();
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
    for (const Hod& h : cekajici_) {
        if (h.stav != stav || h.videl != v.hromada || v.hrac(h.hromadka).vrch() != h.karta)
            continue;
        poloz(v, Strana::Hrac, h.hromadka);
        ++stav;
    }
    return v;
}

}  // namespace game
