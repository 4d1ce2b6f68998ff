#include "game/rozhodci.h"

#include "game/zrcadlo.h"

namespace game {

Rozhodci::Rozhodci(Stul& stul, Posluchac& posluchac) : stul_(stul), posluchac_(posluchac) {}

void Rozhodci::novaHra()
{
    ++hra_;
    stav_ = 0;
    drzene_.vyprazdni();
    balicku_ = 0;
}

void Rozhodci::hodHostitele(const Hod& h, std::int64_t ted)
{
    drzene_.vloz(ted + zpozdeni(), Drzeny{ted, h});
    tik(ted);
}

Rozhodci::Verdikt Rozhodci::hodHosta(const Hod& h, std::int64_t ted)
{
    // What is due by now was made before this one.
    tik(ted);
    return posud(h, ted - zpozdeni());
}

void Rozhodci::balicek(const Karta& karta, std::int64_t ted)
{
    tik(ted);
    drzene_.vloz(ted + zpozdeni(), Drzeny{ted, KartaBalicku{karta, stav_}});
    ++balicku_;
    balicekNa_ = stav_;
    tik(ted);
}

void Rozhodci::tik(std::int64_t ted)
{
    drzene_.vydej(ted, [this](const Drzeny& d) {
        if (const Hod* h = std::get_if<Hod>(&d.co)) {
            if (posud(*h, d.kdy) == Verdikt::Nemozny)
                posluchac_.odmitnut(*h);
            return;
        }
        // The race's own card: it lands also in a pause taken meanwhile.
        const KartaBalicku& k = std::get<KartaBalicku>(d.co);
        --balicku_;
        if (k.stav != stav_)
            return;
        stul_.hromada = k.karta;
        posluchac_.naHromadu(NaHromadu{hra_, ++stav_, std::nullopt, 0, k.karta});
    });
}

Rozhodci::Verdikt Rozhodci::posud(const Hod& h, std::int64_t kdy)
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
    if (!(hraje || kdy < zastaveno) || h.stav != stav_ || h.videl != stul_.hromada || p.vrch() != h.karta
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
