#include "game/hra.h"

#include <algorithm>
#include <limits>

#include "game/cas.h"
#include "game/kontrola.h"
#include "game/skladani.h"

namespace game {

Hra::Hra(Okno& okno, Nahoda nahoda) : okno_(okno), nahoda_(std::move(nahoda)) {}

double Hra::zpozdeni() const
{
    return cas::zMs(hodit);
}

// Called only while the game runs, or as it starts.
void Hra::reset()
{
    label13 = dat;
    casodpoctu = okno_.ted();
    okno_.ukazOvladani();
}

void Hra::Button1Click(Odesilatel odesilatel)
{
    if (faze_ == Faze::Pripravena || odesilatel == Odesilatel::Timer1) {
        cashodu = okno_.ted();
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
        statistika.stoji(ted);
        faze_ = Faze::Zastavena;
        okno_.ukazOvladani();
    } else if (faze_ == Faze::Zastavena) {
        const double ted = okno_.ted();
        casodpoctu = ted + posunodpoctu;
        cashodu = ted + posunhodu;
        statistika.bezi(ted);
        faze_ = Faze::Bezi;
        okno_.ukazOvladani();
    }
}

void Hra::skryto()
{
    if (faze_ == Faze::Bezi && staniPriSkryti)
        Button1Click();
}

void Hra::Timer1Timer()
{
    if (okno_.ted() >= cashodu + zpozdeni())
        hazeni();
    // A pause taken while the computer let events run holds: no countdown
    // step may turn a stock card and so start the clock again. Nor does a
    // stock card follow a win.
    if (faze_ != Faze::Bezi)
        return;
    if (okno_.ted() >= casodpoctu + cas::SEKUNDA) {
        --label13;
        okno_.ukazOvladani();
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
    if (faze_ != Faze::Bezi)
        return std::numeric_limits<double>::infinity();
    return std::min(cashodu + zpozdeni(), casodpoctu + cas::SEKUNDA);
}

}  // namespace game
