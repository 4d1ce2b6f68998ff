#include "game/statistika.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/cas.h"
#include "game/kontrola.h"

namespace game {

namespace {

std::int64_t naMs(double dni)
{
    return std::llround(cas::naMs(dni));
}

bool hracMuzeHodit(const Stul& s)
{
    return pasujiciSloupec(s, Strana::Hrac, conv(std::string_view(s.hromada).substr(0, 1))) != 0;
}

}  // namespace

int median(std::vector<int> hodnoty)
{
    if (hodnoty.empty())
        return -1;
    const std::size_t stred = hodnoty.size() / 2;
    std::nth_element(hodnoty.begin(), hodnoty.begin() + static_cast<std::ptrdiff_t>(stred), hodnoty.end());
    const int horni = hodnoty[stred];
    if (hodnoty.size() % 2 == 1)
        return horni;
    const int dolni = *std::max_element(hodnoty.begin(), hodnoty.begin() + static_cast<std::ptrdiff_t>(stred));
    return static_cast<int>((static_cast<std::int64_t>(dolni) + horni) / 2);
}

int Souhrn::median() const
{
    std::vector<int> medianyHer;
    for (const Partie& p : posledni)
        if (p.median >= 0)
            medianyHer.push_back(p.median);
    return game::median(std::move(medianyHer));
}

int Souhrn::podilVyher() const
{
    if (odehrano <= 0)
        return -1;
    return static_cast<int>(static_cast<std::int64_t>(vyhral) * 100 / odehrano);
}

void Souhrn::proved(const ZmenaZaznamu& zmena)
{
    const Partie* p = std::get_if<Partie>(&zmena);
    if (!p) {
        *this = Souhrn{};
        return;
    }
    if (p->vysledek == 'H') {
        ++lideVyhral;
    } else if (p->vysledek == 'P') {
        ++lideProhral;
    } else if (p->vysledek == 'N') {
        ++lideNedohrano;
    } else if (p->vysledek == 'h') {
        ++odehrano;
        ++vyhral;
        ++serie;
        nejdelsiSerie = std::max(nejdelsiSerie, serie);
    } else if (p->vysledek == 'p') {
        ++odehrano;
        ++prohral;
        serie = 0;
    } else {
        ++nedohrano;
    }
    if (p->nejlepsi >= 0 && (nejlepsi < 0 || p->nejlepsi < nejlepsi))
        nejlepsi = p->nejlepsi;
    posledni.push_back(*p);
    while (posledni.size() > POSLEDNICH)
        posledni.pop_front();
}

double Statistika::hrano(double ted) const
{
    return bezi_ ? hranoDni_ + (ted - usek_) : hranoDni_;
}

void Statistika::bezi(double ted)
{
    if (bezi_)
        return;
    if (!rozehrana_) {
        rozehrana_ = true;
        souperHry_ = souper;
        hranoDni_ = 0;
        mozno_.reset();
        reakce_.clear();
        hody_ = 0;
        propasene_ = 0;
    }
    bezi_ = true;
    usek_ = ted;
}

void Statistika::stoji(double ted)
{
    if (!bezi_)
        return;
    hranoDni_ = hrano(ted);
    bezi_ = false;
}

void Statistika::podivejSe(double ted, const Stul& stul)
{
    if (!hracMuzeHodit(stul))
        mozno_.reset();
    else if (!mozno_)
        mozno_ = hrano(ted);
}

// Called while the clock runs, with mozno_ set.
std::optional<int> Statistika::reakce(double ted, Stisk stisk) const
{
    // The key's moment in running time: no later than the throw, and a key
    // stamped before the clock last started counts from then.
    double konec = hrano(ted);
    if (stisk)
        konec = std::min(konec, hranoDni_ + std::max(0.0, *stisk - usek_));
    const std::int64_t ms = naMs(konec - *mozno_);
    // A clock that jumped (a suspend, a clock set back) gives no reaction
    // worth keeping: longer than the game so far.
    if (ms > naMs(hrano(ted)))
        return std::nullopt;
    // A key pressed before the card fitted is no reaction to it, nor one
    // pressed at that very millisecond.
    if (ms < (stisk ? 1 : NEJKRATSI_BEZ_STISKU))
        return std::nullopt;
    // Past some 25 days of play a reaction is the longest the record holds.
    return static_cast<int>(std::min<std::int64_t>(ms, std::numeric_limits<int>::max()));
}

void Statistika::hromada(double ted, const Stul& stul, Kdo kdo, Stisk stisk)
{
    if (!rozehrana_ || !bezi_)
        return;
    if (kdo == Kdo::Hrac) {
        ++hody_;
        if (mozno_) {
            if (const std::optional<int> r = reakce(ted, stisk))
                reakce_.push_back(*r);
        }
    } else if (mozno_) {
        ++propasene_;   // the heap changed under a card the player could have thrown
    }
    mozno_.reset();
    podivejSe(ted, stul);
}

void Statistika::skladani(double ted, const Stul& stul)
{
    if (!rozehrana_ || !bezi_)
        return;
    podivejSe(ted, stul);
}

void Statistika::zmen(const ZmenaZaznamu& zmena)
{
    souhrn.proved(zmena);
    neulozene_.push_back(zmena);
}

void Statistika::zapis(Partie p)
{
    p.median = median(reakce_);
    if (!reakce_.empty())
        p.nejlepsi = *std::min_element(reakce_.begin(), reakce_.end());
    p.hody = hody_;
    p.propasene = propasene_;
    zmen(p);
    rozehrana_ = false;
    bezi_ = false;
    mozno_.reset();
}

void Statistika::vyhra(double ted, Vitez vitez)
{
    if (!rozehrana_)
        return;
    Partie p;
    p.ms = std::max<std::int64_t>(0, naMs(hrano(ted)));
    const bool vyhral = vitez == Vitez::Hrac;
    if (souperHry_ == Souper::Clovek)
        p.vysledek = vyhral ? 'H' : 'P';
    else
        p.vysledek = vyhral ? 'h' : 'p';
    zapis(p);
}

void Statistika::konecHry(double ted)
{
    if (!rozehrana_)
        return;
    Partie p;
    p.ms = std::max<std::int64_t>(0, naMs(hrano(ted)));
    p.vysledek = souperHry_ == Souper::Clovek ? 'N' : 'n';
    zapis(p);
}

void Statistika::vynuluj()
{
    zmen(Vynulovani{});
}

void Statistika::ulozeno(Souhrn ulozeny)
{
    souhrn = std::move(ulozeny);
    neulozene_.clear();
}

}  // namespace game
