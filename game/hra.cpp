#include "game/hra.h"

#include <algorithm>
#include <limits>

#include "game/cas.h"
#include "game/kontrola.h"
#include "game/skladani.h"
#include "game/souboj.h"

namespace game {

Hra::Hra(Okno& okno, Nahoda nahoda) : okno_(okno), nahoda_(std::move(nahoda)) {}

Hra::~Hra() = default;

double Hra::zpozdeni() const
{
    return cas::zMs(hodit);
}

// Called only while the game runs, or as it starts.
void Hra::reset()
{
    label13 = dat;
    casodpoctu = okno_.ted();
    ukazOvladani();
}

void Hra::ukazOvladani()
{
    if (souboj_)
        souboj_->oznamStav();
    else
        okno_.ukazOvladani();
}

void Hra::Button1Click(Odesilatel odesilatel)
{
    // Between two people a press counts in the phase its player saw.
    if (souboj_ && odesilatel == Odesilatel::Uzivatel)
        souboj_->tlacitko();
    else
        stiskni(odesilatel);
}

void Hra::stiskni(Odesilatel odesilatel)
{
    if (faze_ == Faze::Pripravena || odesilatel == Odesilatel::Timer1) {
        cashodu = okno_.ted();
        if (souboj_) {
            // The referee holds the stock card as long as the host's own
            // throws; the countdown starts anew when the card is decided
            // and shows nothing meanwhile. Both tables learn that the race
            // runs before they may learn of any card.
            faze_ = Faze::Bezi;
            label13 = 0;
            casodpoctu = cashodu;
            ukazOvladani();
            souboj_->balicek(stul.balik[stul.pozice]);
            return;
        }
        statistika.bezi(cashodu);
        faze_ = Faze::Bezi;
        reset();
        stul.hromada = stul.balik[stul.pozice];
        okno_.ukazHromadu();
        statistika.hromada(okno_.ted(), stul, Kdo::Balicek);
        if (++stul.pozice == 75)
            stul.pozice = 31;
        hazeni();
    } else if (faze_ == Faze::Bezi) {
        const double ted = okno_.ted();
        posunodpoctu = casodpoctu - ted;
        posunhodu = cashodu - ted;
        // Between two people each table keeps its player's record as it
        // shows the race.
        if (!souboj_)
            statistika.stoji(ted);
        faze_ = Faze::Zastavena;
        ukazOvladani();
    } else if (faze_ == Faze::Zastavena) {
        const double ted = okno_.ted();
        casodpoctu = ted + posunodpoctu;
        cashodu = ted + posunhodu;
        if (!souboj_)
            statistika.bezi(ted);
        faze_ = Faze::Bezi;
        ukazOvladani();
    }
}

void Hra::skryto()
{
    if (faze_ == Faze::Bezi && staniPriSkryti)
        Button1Click();
}

void Hra::Timer1Timer()
{
    if (souboj_)
        souboj_->tik();
    else if (okno_.ted() >= cashodu + zpozdeni())
        hazeni();
    // A pause taken while the computer let events run holds: no countdown
    // step may turn a stock card and so start the clock again. Nor does a
    // stock card follow a win. Between two people the countdown waits for
    // the stock card the referee holds; the guest's race does not run.
    if (faze_ != Faze::Bezi || (souboj_ && souboj_->cekaBalicek()))
        return;
    if (okno_.ted() >= casodpoctu + cas::SEKUNDA) {
        --label13;
        ukazOvladani();
        if (label13 == 0)
            Button1Click(Odesilatel::Timer1);
        casodpoctu = okno_.ted();
    }
}

void Hra::hazeni()
{
    hazi = true;
    const double ted = okno_.ted();
    if (!(ted > cashodu + zpozdeni()))
        return;
    cashodu = ted;
    const Karta snimek = stul.hromada;
    const std::string odpoved = kontrola(stul, std::string_view(stul.hromada).substr(0, 1));

    // The player's clicks and keys that are already waiting go first, so the
    // two sides really race: a throw among them changes the heap, and the
    // computer then drops the card it chose.
    okno_.pumpa();

    if (odpoved.empty() || stul.hromada != snimek) {
        hazi = false;
        return;
    }
    // A pause or a win among those events holds: nothing is thrown onto a
    // stopped table. And the chosen card must still lie on top of its pile.
    Hromadka& p = hromadkaSloupce(stul, odpoved[2]);
    const Karta karta = odpoved.substr(0, 2);
    if (faze_ != Faze::Bezi || p.vrch() != karta) {
        hazi = false;
        return;
    }

    stul.hromada = karta;
    okno_.ukazHromadu();
    p.odeber();
    statistika.hromada(okno_.ted(), stul, Kdo::Pocitac);
    okno_.nakresli(Strana::Pocitac, cisloHromadky(odpoved[2] - '0'));

    if (dohrano() || !pocitacVyhral(stul)) {
        reset();
        skladani1();
        hazeni();
        hazi = false;
        return;
    }
    vyhra(Vitez::Pocitac);
}

void Hra::skladani1()
{
    game::skladani1(stul);
    for (int n = 1; n <= 5; ++n)
        okno_.nakresli(Strana::Pocitac, n);
}

void Hra::skladani2()
{
    game::skladani2(stul);
    statistika.skladani(okno_.ted(), stul);
    kresliHrace();
}

void Hra::kresliHrace()
{
    for (int n = 5; n >= 1; --n)
        okno_.nakresli(Strana::Hrac, n);
}

bool Hra::hodZ(Hromadka& p, Stisk stisk)
{
    if (p.prazdna() || !pasujeNa(p.vrch(), stul.hromada))
        return false;
    stul.hromada = p.vrch();
    okno_.ukazHromadu();
    p.odeber();
    cashodu = okno_.ted();
    statistika.hromada(cashodu, stul, Kdo::Hrac, stisk);
    reset();
    return true;
}

void Hra::klikNa(int sloupec)
{
    if (souboj_) {
        souboj_->hod(sloupec);
        return;
    }
    if (faze_ != Faze::Bezi)
        return;
    hodZ(stul.hrac(cisloHromadky(sloupec)));
    klik();
}

void Hra::klik()
{
    kresliHrace();
    if (dohrano() || !hracVyhral(stul)) {
        skladani2();
        if (faze_ == Faze::Bezi && !hazi)
            hazeni();
    } else {
        vyhra(Vitez::Hrac);
    }
}

void Hra::FormKeyDown(int sloupec, Stisk stisk)
{
    if (souboj_) {
        souboj_->hod(sloupec);
        return;
    }
    if (faze_ != Faze::Bezi)
        return;
    if (sloupec >= 1 && sloupec <= 5) {
        hodZ(stul.hrac(cisloHromadky(sloupec)), stisk);
        skladani2();
        // The player's last card ends the game before the computer may look,
        // as on the click path.
        if (!dohrano() && hracVyhral(stul)) {
            vyhra(Vitez::Hrac);
            return;
        }
        hazeni();
    }
    if (!dohrano() && hracVyhral(stul))
        vyhra(Vitez::Hrac);
}

void Hra::vyhra(Vitez v)
{
    faze_ = Faze::Dohrana;
    label13 = dat;
    statistika.vyhra(okno_.ted(), v);
    okno_.ukazOvladani();
    okno_.oznam(v);
}

void Hra::Button2Click()
{
    if (souboj_) {
        souboj_->chciRozdat();
        return;
    }
    statistika.konecHry(okno_.ted());
    for (Karta& k : stul.balik)
        k.clear();
    rozdat();
    faze_ = Faze::Pripravena;
    okno_.ukazOvladani();
}

void Hra::rozdat()
{
    okno_.ukazPrazdneMisto();
    game::rozdat(stul, nahoda_);
    for (int n = 1; n <= 5; ++n)
        okno_.nakresli(Strana::Pocitac, n);
    kresliHrace();
}

double Hra::dalsiTik() const
{
    constexpr double NIKDY = std::numeric_limits<double>::infinity();
    if (souboj_) {
        const std::int64_t ms = souboj_->dalsi();
        double kdy = ms == std::numeric_limits<std::int64_t>::max() ? NIKDY : cas::zMs(static_cast<double>(ms));
        if (faze_ == Faze::Bezi && !souboj_->cekaBalicek())
            kdy = std::min(kdy, casodpoctu + cas::SEKUNDA);
        return kdy;
    }
    if (faze_ != Faze::Bezi)
        return NIKDY;
    return std::min(cashodu + zpozdeni(), casodpoctu + cas::SEKUNDA);
}

void Hra::protiCloveku(Ucastnik ja, Spojka& spojka)
{
    statistika.konecHry(okno_.ted());
    statistika.souper = Souper::Clovek;
    hazi = false;
    faze_ = Faze::Pripravena;
    label13 = dat;
    // The other player's race goes on whether this window is watched or not.
    staniPriSkryti = false;
    souboj_ = std::make_unique<Souboj>(*this, ja, spojka);
    if (ja == Ucastnik::Hostitel) {
        souboj_->rozdej();
    } else {
        // Nothing to show until the host's deal comes.
        okno_.ukazPrazdneMisto();
        for (int n = 1; n <= 5; ++n) {
            okno_.nakresli(Strana::Pocitac, n);
            okno_.nakresli(Strana::Hrac, n);
        }
        okno_.ukazOvladani();
    }
}

void Hra::protiPocitaci()
{
    if (!souboj_)
        return;
    const double ted = okno_.ted();
    statistika.konecHry(ted);
    statistika.souper = Souper::Pocitac;
    staniPriSkryti = true;
    const std::unique_ptr<Souboj> souboj = std::move(souboj_);
    if (souboj->hra() == 0) {
        // No deal came: a table of its own.
        for (Karta& k : stul.balik)
            k.clear();
        rozdat();
        faze_ = Faze::Pripravena;
        label13 = dat;
        okno_.ukazOvladani();
        return;
    }
    Stul s = souboj->stul();
    if (souboj->ja() == Ucastnik::Host) {
        balicekZbytku(s, souboj->rozdany(), nahoda_);
    } else {
        s.balik = stul.balik;
        s.pozice = stul.pozice;
    }
    stul = s;
    label13 = souboj->odpocet() > 0 ? souboj->odpocet() : dat;
    const Faze videl = souboj->faze();
    faze_ = videl == Faze::Bezi ? Faze::Zastavena : videl;
    // Continuing waits a full second for the countdown and the computer's
    // delay for its first look.
    posunodpoctu = 0;
    posunhodu = 0;
    cashodu = casodpoctu = ted;
    hazi = false;
    if (stul.hromada.empty())
        okno_.ukazPrazdneMisto();
    else
        okno_.ukazHromadu();
    for (int n = 1; n <= 5; ++n)
        okno_.nakresli(Strana::Pocitac, n);
    kresliHrace();
    okno_.ukazOvladani();
}

const Stul& Hra::naStole() const
{
    return souboj_ ? souboj_->stul() : stul;
}

Faze Hra::fazeNaStole() const
{
    return souboj_ ? souboj_->faze() : faze_;
}

int Hra::odpocetNaStole() const
{
    return souboj_ ? souboj_->odpocet() : label13;
}

}  // namespace game
