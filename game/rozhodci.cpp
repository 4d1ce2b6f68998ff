#include "game/rozhodci.h"

#include "game/zrcadlo.h"

namespace game {

Rozhodci::Rozhodci(Stul& stul, Posluchac& posluchac) : stul_(stul), posluchac_(posluchac) {}

void Rozhodci::novaHra()
{
    ++hra_;
    stav_ = 0;
    drzene_.vyprazdni();
}

void Rozhodci::hodHostitele(const Hod& h, std::int64_t ted)
{
    drzene_.vloz(ted + zpozdeni(), h);
    tik(ted);
}

Rozhodci::Verdikt Rozhodci::hodHosta(const Hod& h, std::int64_t ted)
{
    // The host's throws due by now were made before this one.
    tik(ted);
    return posud(h);
}

void Rozhodci::balicek(const Karta& karta, std::int64_t ted)
{
    tik(ted);
    stul_.hromada = karta;
    posluchac_.naHromadu(NaHromadu{hra_, ++stav_, std::nullopt, 0, karta});
}

void Rozhodci::tik(std::int64_t ted)
{
    drzene_.vydej(ted, [this](const Hod& h) {
        if (posud(h) == Verdikt::Nemozny)
            posluchac_.odmitnut(h);
    });
}

Rozhodci::Verdikt Rozhodci::posud(const Hod& h)
{
    if (h.hra != hra_)
        return Verdikt::Stary;
    const Strana s = strana(h.kdo, Ucastnik::Hostitel);
    // Nobody can throw a card they do not hold, nor onto a heap further on
    // than the states they were told of and the throws they may have in flight.
    if (h.hromadka < 1 || h.hromadka > 5 || !drzi(stul_, s, h.karta)
        || h.stav > stav_ + Zrcadlo::NEJVIC_CEKA)
        return Verdikt::Nemozny;
    const Hromadka& p = hromadka(stul_, s, h.hromadka);
    if (!hraje || h.stav != stav_ || h.videl != stul_.hromada || p.vrch() != h.karta
        || !pasujeNa(h.karta, stul_.hromada)) {
        posluchac_.odmitnut(h);
        return Verdikt::Odmitnut;
    }
    poloz(stul_, s, h.hromadka);
    posluchac_.naHromadu(NaHromadu{hra_, ++stav_, h.kdo, h.hromadka, h.karta});
    return Verdikt::Prijat;
}

std::int64_t Rozhodci::ukazHostiteliZa(const NaHromadu& r) const
{
    return r.kdo ? 0 : zpozdeni();
}

}  // namespace game
