#include "game/statistika.h"

#include <algorithm>
#include <cmath>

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

void Statistika::hromada(double ted, const Stul& stul, Kdo kdo)
{
    if (!rozehrana_ || !bezi_)
        return;
    if (kdo == Kdo::Hrac) {
        ++hody_;
        if (mozno_) {
            // A clock that jumped (a suspend, a clock set back) gives no
            // reaction worth keeping: shorter than nothing or longer than
            // the game so far.
            const std::int64_t ms = naMs(hrano(ted) - *mozno_);
            if (ms >= 0 && ms <= naMs(hrano(ted)))
                reakce_.push_back(static_cast<int>(ms));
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

void Statistika::zapis(Partie p)
{
    p.median = median(reakce_);
    if (!reakce_.empty())
        p.nejlepsi = *std::min_element(reakce_.begin(), reakce_.end());
    p.hody = hody_;
    p.propasene = propasene_;
    if (p.nejlepsi >= 0 && (souhrn.nejlepsi < 0 || p.nejlepsi < souhrn.nejlepsi))
        souhrn.nejlepsi = p.nejlepsi;
    souhrn.posledni.push_back(p);
    while (souhrn.posledni.size() > Souhrn::POSLEDNICH)
        souhrn.posledni.pop_front();
    rozehrana_ = false;
    bezi_ = false;
    mozno_.reset();
    neulozeno_ = true;
}

void Statistika::vyhra(double ted, Vitez vitez)
{
    if (!rozehrana_)
        return;
    Partie p;
    p.ms = std::max<std::int64_t>(0, naMs(hrano(ted)));
    if (souperHry_ == Souper::Clovek) {
        const bool vyhral = vitez == Vitez::Hrac;
        p.vysledek = vyhral ? 'H' : 'P';
        ++(vyhral ? souhrn.lideVyhral : souhrn.lideProhral);
        zapis(p);
        return;
    }
    ++souhrn.odehrano;
    if (vitez == Vitez::Hrac) {
        p.vysledek = 'h';
        ++souhrn.vyhral;
        ++souhrn.serie;
        souhrn.nejdelsiSerie = std::max(souhrn.nejdelsiSerie, souhrn.serie);
    } else {
        p.vysledek = 'p';
        ++souhrn.prohral;
        souhrn.serie = 0;
    }
    zapis(p);
}

void Statistika::konecHry(double ted)
{
    if (!rozehrana_)
        return;
    Partie p;
    p.ms = std::max<std::int64_t>(0, naMs(hrano(ted)));
    const bool clovek = souperHry_ == Souper::Clovek;
    p.vysledek = clovek ? 'N' : 'n';
    ++(clovek ? souhrn.lideNedohrano : souhrn.nedohrano);
    zapis(p);
}

void Statistika::vynuluj()
{
    souhrn = Souhrn{};
    neulozeno_ = true;
}

}  // namespace game
