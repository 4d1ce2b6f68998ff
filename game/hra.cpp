#include "game/hra.h"

#include <algorithm>
#include <limits>

#include "game/kontrola.h"
#include "game/skladani.h"

namespace game {

namespace {
constexpr double SEKUNDA = 1.0 / 86400.0;
}

Hra::Hra(Okno& okno, Nahoda nahoda) : okno_(okno), nahoda_(std::move(nahoda)) {}

double Hra::zpozdeni() const
{
    return hodit / 24.0 / 3600000.0;
}

void Hra::reset()
{
    ovladani.timer1 = false;
    ovladani.label13 = dat;
    casodpoctu = okno_.ted();
    ovladani.timer1 = true;
    okno_.ukazOvladani();
}

void Hra::Button1Click(Odesilatel odesilatel)
{
    if (ovladani.button1 == START || odesilatel == Odesilatel::Timer1) {
        cashodu = okno_.ted();
        statistika.bezi(cashodu);
        reset();
        ovladani.button1 = STOP;
        ovladani.button2Povolen = false;
        okno_.ukazOvladani();
        stul.hromada = stul.balik[stul.pozice];
        okno_.ukazHromadu();
        statistika.hromada(okno_.ted(), stul, Kdo::Balicek);
        if (++stul.pozice == 75)
            stul.pozice = 31;
        hazeni();
    } else if (ovladani.button1 == STOP) {
        const double ted = okno_.ted();
        posunodpoctu = casodpoctu - ted;
        posunhodu = cashodu - ted;
        statistika.stoji(ted);
        ovladani.timer1 = false;
        ovladani.button2Povolen = true;
        ovladani.button1 = POKRACOVAT;
        okno_.ukazOvladani();
    } else if (ovladani.button1 == POKRACOVAT) {
        const double ted = okno_.ted();
        casodpoctu = ted + posunodpoctu;
        cashodu = ted + posunhodu;
        statistika.bezi(ted);
        ovladani.timer1 = true;
        ovladani.button2Povolen = false;
        ovladani.button1 = STOP;
        okno_.ukazOvladani();
    }
}

void Hra::Timer1Timer()
{
    if (okno_.ted() >= cashodu + zpozdeni())
        hazeni();
    // A pause taken while the computer let events run holds: no countdown
    // step may turn a stock card and so start the clock again.
    if (!ovladani.timer1)
        return;
    if (dohrano == 0 && okno_.ted() >= casodpoctu + SEKUNDA) {
        --ovladani.label13;
        okno_.ukazOvladani();
        if (ovladani.label13 == 0)
            Button1Click(Odesilatel::Timer1);
        casodpoctu = okno_.ted();
    }
}

void Hra::hazeni()
{
    hazi = 1;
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
        hazi = 0;
        return;
    }
    // A pause or a win among those events holds: nothing is thrown onto a
    // stopped table. And the chosen card must still lie on top of its pile.
    Hromadka& p = hromadkaSloupce(stul, odpoved[2]);
    const Karta karta = odpoved.substr(0, 2);
    if (!ovladani.timer1 || p.vrch() != karta) {
        hazi = 0;
        return;
    }

    stul.hromada = karta;
    okno_.ukazHromadu();
    p.odeber();
    statistika.hromada(okno_.ted(), stul, Kdo::Pocitac);
    okno_.nakresli(Strana::Pocitac, cisloHromadky(odpoved[2] - '0'));

    if (dohrano == 1 || !pocitacVyhral(stul)) {
        reset();
        skladani1();
        hazeni();
        hazi = 0;
        return;
    }

    ovladani.label13 = dat;
    ovladani.timer1 = false;
    ovladani.button2Povolen = true;
    ovladani.button1Povolen = false;
    statistika.vyhra(okno_.ted(), Vitez::Pocitac);
    okno_.ukazOvladani();
    okno_.oznam(Vitez::Pocitac);
    dohrano = 1;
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

bool Hra::hodZ(Hromadka& p)
{
    if (p.prazdna() || !pasujeNa(p.vrch(), stul.hromada))
        return false;
    stul.hromada = p.vrch();
    okno_.ukazHromadu();
    p.odeber();
    cashodu = okno_.ted();
    statistika.hromada(cashodu, stul, Kdo::Hrac);
    reset();
    return true;
}

void Hra::klikNa(int sloupec)
{
    if (!ovladani.timer1)
        return;
    hodZ(stul.hrac(cisloHromadky(sloupec)));
    klik();
}

void Hra::klik()
{
    kresliHrace();
    if (dohrano == 1 || !hracVyhral(stul)) {
        skladani2();
        if (!ovladani.button2Povolen && hazi == 0)
            hazeni();
    } else {
        vyhraHrace();
    }
}

void Hra::FormKeyDown(int sloupec)
{
    if (!ovladani.timer1)
        return;
    if (sloupec >= 1 && sloupec <= 5) {
        hodZ(stul.hrac(cisloHromadky(sloupec)));
        skladani2();
        // The player's last card ends the game before the computer may look,
        // as on the click path.
        if (dohrano == 0 && hracVyhral(stul)) {
            vyhraHrace();
            return;
        }
        hazeni();
    }
    if (dohrano == 0 && hracVyhral(stul))
        vyhraHrace();
}

void Hra::vyhraHrace()
{
    ovladani.timer1 = false;
    ovladani.label13 = dat;
    ovladani.button2Povolen = true;
    ovladani.button1Povolen = false;
    dohrano = 1;
    statistika.vyhra(okno_.ted(), Vitez::Hrac);
    okno_.ukazOvladani();
    okno_.oznam(Vitez::Hrac);
}

void Hra::Button2Click()
{
    statistika.konecHry(okno_.ted());
    dohrano = 0;
    for (Karta& k : stul.balik)
        k.clear();
    rozdat();
    ovladani.button1 = START;
    ovladani.button1Povolen = true;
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
    if (!ovladani.timer1)
        return std::numeric_limits<double>::infinity();
    const double pocitac = cashodu + zpozdeni();
    return dohrano == 0 ? std::min(pocitac, casodpoctu + SEKUNDA) : pocitac;
}

}  // namespace game
