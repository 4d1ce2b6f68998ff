/*
 * Plays one player's side of a two-person race. Presses go to the host's referee, directly or as a
 * Pozadavek over the Spojka, and the referee's decisions come back through naHromadu and odmitnut.
 * At the host, oznam sends each decision to the guest at once and queues it in ukaz_ to show on
 * the host's own table after the delay; the guest shows each Oznameni from prijmi straight away.
 * ukaz passes every Oznameni through the Zrcadlo, which may refuse it, and then redraws only what
 * changed. Both queues run on the race's clock through tik, which callers are to call by the
 * moment dalsi gives.
 */
#include "game/souboj.h"

#include <algorithm>
#include <cmath>

#include "game/cas.h"
#include "game/hra.h"
#include "game/prehled.h"

namespace game {

namespace {

// The only ways a race moves on between two deals.
bool smiNasledovat(Faze z, Faze na)
{
    // Pripravena is never a target: only a Rozdani, handled in ukaz, brings a table back to it.
    switch (na) {
    case Faze::Bezi:
        return z == Faze::Pripravena || z == Faze::Zastavena;
    case Faze::Zastavena:
        return z == Faze::Bezi;
    case Faze::Dohrana:
        // A throw made before a pause may still be decided in it, and win.
        return z == Faze::Bezi || z == Faze::Zastavena;
    case Faze::Pripravena:
        break;
    }
    return false;
}

}  // namespace

Souboj::Souboj(Hra& hra, Ucastnik ja, Spojka& spojka)
    : hra_(hra), ja_(ja), spojka_(spojka), rozhodci_(hra.stul, *this), zrcadlo_(ja), odpocet_(hra.dat)
{
    rozdany_ = Stul{};
    // stul_ takes the mirror's view at once, so stul() has a value before the first deal.
    stul_ = zrcadlo_.pohled();
}

std::int64_t Souboj::ted() const
{
    // Whole ms of the race's clock, rounded; the referee and ukaz_ both compare against this one
    // value.
    return std::llround(cas::naMs(hra_.okno_.ted()));
}

std::int64_t Souboj::dalsi() const
{
    // Yields the largest int64 when neither queue holds anything.
    return std::min(rozhodci_.dalsi(), ukaz_.dalsi());
}

void Souboj::tik()
{
    // Only the host's referee ever holds anything, so the guest skips it.
    if (ja_ == Ucastnik::Hostitel)
        rozhodci_.tik(ted());
    ukazDalsi();
}

void Souboj::hod(int sloupec)
{
    if (faze_ != Faze::Bezi || sloupec < 1 || sloupec > 5)
        return;
    // What fell due before the key is what the player saw when pressing it.
    tik();
    const Stul predtim = stul_;
    const std::optional<Hod> h = zrcadlo_.hod(cisloHromadky(sloupec));
    if (!h)
        return;
    // The press time waits until this throw's decision or refusal is shown, and then becomes the
    // start of its reaction time.
    casyHodu_.push_back(hra_.okno_.ted());
    stul_ = zrcadlo_.pohled();
    prekresli(predtim, false);
    if (ja_ == Ucastnik::Host) {
        spojka_.posli(Pozadavek{*h});
        return;
    }
    // Announced only when nothing already waiting counts before it: then it
    // can lose only to a throw the guest made earlier, which the guest's
    // table knows of and shows in its place.
    if (rozhodci_.hraje && h->stav >= rozhodci_.stav() && !rozhodci_.drziBalicek())
        spojka_.posli(Oznameni{Ohlaseni{*h}});
    // The referee holds the host's throw for one link delay before deciding it.
    rozhodci_.hodHostitele(*h, ted());
    ukazDalsi();
}

void Souboj::tlacitko()
{
    // Carries the deal and phase this player sees; stiskni drops the press if the race has moved
    // on from them.
    const Tlacitko t{zrcadlo_.hra(), faze_};
    if (ja_ == Ucastnik::Host)
        spojka_.posli(Pozadavek{t});
    else
        stiskni(t);
}

void Souboj::chciRozdat()
{
    if (ja_ == Ucastnik::Host)
        spojka_.posli(Pozadavek{ChciRozdat{zrcadlo_.hra()}});
    else if (ovladani(faze_).button2Povolen)
        rozdejNa(zrcadlo_.hra());
}

bool Souboj::prijmi(const Pozadavek& p)
{
    if (ja_ != Ucastnik::Hostitel)
        return false;
    bool dobre = true;
    // Any Stary or Odmitnut verdict still counts as honest; only a throw made in the host's name
    // or judged Nemozny ends the link.
    if (const Hod* h = std::get_if<Hod>(&p))
        dobre = h->kdo == Ucastnik::Host && rozhodci_.hodHosta(*h, ted()) != Rozhodci::Verdikt::Nemozny;
    else if (const Tlacitko* t = std::get_if<Tlacitko>(&p))
        stiskni(*t);
    else
        rozdejNa(std::get<ChciRozdat>(p).hra);
    // A guest's throw may queue a decision for the host's own table; show what is due already.
    ukazDalsi();
    return dobre;
}

bool Souboj::prijmi(const Oznameni& o)
{
    // A host never receives an Oznameni, so one arriving there is refused like one the table
    // rejects.
    return ja_ == Ucastnik::Host && ukaz(o);
}

void Souboj::stiskni(const Tlacitko& t)
{
    // A press seen in another deal or phase than the race's came too late to
    // mean what its player meant.
    if (t.hra != rozhodci_.hra() || t.videl != hra_.faze_ || t.videl == Faze::Dohrana)
        return;
    hra_.stiskni(Hra::Odesilatel::Uzivatel);
}

void Souboj::rozdejNa(std::uint16_t hra)
{
    if (hra != rozhodci_.hra() || !ovladani(hra_.faze_).button2Povolen)
        return;
    rozdej();
}

void Souboj::rozdej()
{
    Stul& s = hra_.stul;
    // rozdat needs every slot of the stock empty, so the old deal's cards are cleared first.
    for (Karta& k : s.balik)
        k.clear();
    game::rozdat(s, hra_.nahoda_);
    hra_.faze_ = Faze::Pripravena;
    hra_.label13 = hra_.dat;
    rozhodci_.novaHra();
    // hraje stays off until oznamStav sees the race running.
    rozhodci_.hraje = false;
    vitez_.reset();
    // Seeded with what the Rozdani itself tells, so oznamStav does not announce the fresh phase
    // and countdown again.
    oznamenaFaze_ = FazeHry{rozhodci_.hra(), Faze::Pripravena, std::nullopt};
    oznamenyOdpocet_ = hra_.dat;
    // The stock stays with the host.
    Rozdani r{rozhodci_.hra(), hra_.dat, Stul{}};
    for (int n = 1; n <= 5; ++n) {
        r.stul.hrac(n) = s.hrac(n);
        r.stul.pocitac(n) = s.pocitac(n);
    }
    // The host's table shows the new deal one link delay later, when the guest's gets it.
    oznam(r, rozhodci_.zpozdeni());
}

void Souboj::balicek(const Karta& karta)
{
    rozhodci_.balicek(karta, ted());
    ukazDalsi();
}

void Souboj::oznamStav()
{
    if (ja_ != Ucastnik::Hostitel)
        return;
    const bool hraje = hra_.faze_ == Faze::Bezi;
    // Marks when the race stopped, so that a throw made before the stop is still taken when it is
    // decided later (posud compares it with zastaveno).
    if (rozhodci_.hraje && !hraje)
        rozhodci_.zastaveno = ted();
    rozhodci_.hraje = hraje;
    const FazeHry f{rozhodci_.hra(), hra_.faze_, hra_.faze_ == Faze::Dohrana ? vitez_ : std::nullopt};
    if (!(f == oznamenaFaze_)) {
        oznamenaFaze_ = f;
        oznam(f, rozhodci_.zpozdeni());
    }
    // A countdown at 0 waits for its stock card, which starts it anew.
    if (hra_.label13 > 0 && hra_.label13 != oznamenyOdpocet_) {
        oznamenyOdpocet_ = hra_.label13;
        oznam(Odpocet{rozhodci_.hra(), hra_.label13}, rozhodci_.zpozdeni());
    }
}

void Souboj::naHromadu(const NaHromadu& r)
{
    Stul& s = hra_.stul;
    // Only a stock card, which has no kdo, moves the stock position on; at 75 it goes back to 31.
    if (!r.kdo && ++s.pozice == 75)
        s.pozice = 31;
    // A throw shows on the host's table at once, a stock card one link delay later.
    oznam(r, rozhodci_.ukazHostiteliZa(r));
    // A card that lands in a pause (held from before it) starts the
    // countdown anew when the race continues.
    if (hra_.faze_ == Faze::Zastavena)
        hra_.posunodpoctu = 0;
    hra_.cashodu = hra_.okno_.ted();
    hra_.reset();
    // hracVyhral looks at the lower row, which is the host's, so a true result means the host won.
    const bool hostitel = hracVyhral(s);
    if (hostitel || pocitacVyhral(s))
        dohraj(hostitel ? Ucastnik::Hostitel : Ucastnik::Host);
}

void Souboj::odmitnut(const Hod& h)
{
    // A guest's refused throw goes back over the link; the host's own refusal is queued for its
    // table to show now.
    if (h.kdo == Ucastnik::Host) {
        spojka_.posli(Oznameni{Odmitnuti{h}});
        return;
    }
    ukaz_.vloz(ted(), Odmitnuti{h});
    ukazDalsi();
}

void Souboj::dohraj(Ucastnik vitez)
{
    vitez_ = vitez;
    hra_.faze_ = Faze::Dohrana;
    hra_.label13 = hra_.dat;
    hra_.ukazOvladani();
}

void Souboj::oznam(const Oznameni& o, std::int64_t za)
{
    spojka_.posli(o);
    ukaz_.vloz(ted() + za, o);
    ukazDalsi();
}

void Souboj::ukazDalsi()
{
    ukaz_.vydej(ted(), [this](const Oznameni& o) { ukaz(o); });
}

bool Souboj::ukaz(const Oznameni& o)
{
    const Stul predtim = stul_;
    const double ted = hra_.okno_.ted();
    Statistika& statistika = hra_.statistika;
    bool vse = false;
    bool ovladani = false;
    const bool dobre = std::visit(
        Prehled{
            [&](const Rozdani& r) {
                if (r.dat < 1)
                    return false;
                statistika.konecHry(ted);
                // The guest turns the deal around so that its own piles sit in its own rows.
                rozdany_ = ja_ == Ucastnik::Hostitel ? r.stul : otoceny(r.stul);
                zrcadlo_.rozdani(r.hra, rozdany_);
                casyHodu_.clear();
                casyOhlaseni_.clear();
                faze_ = Faze::Pripravena;
                odpocet_ = r.dat;
                vse = ovladani = true;
                return true;
            },
            [&](const NaHromadu& r) {
                if (faze_ != Faze::Bezi && faze_ != Faze::Zastavena)
                    return false;
                const bool moje = r.kdo == ja_;
                // A reaction counts from what the player was shown. An own card counts from the
                // oldest press still waiting. An opponent's card counts from its announcement when
                // one matches: an announcement made onto state 7 matches a NaHromadu reaching
                // state 8 with the same pile and card.
                double kdy = ted;
                if (moje && !casyHodu_.empty())
                    kdy = casyHodu_.front();
                for (const auto& [h, prisel] : casyOhlaseni_)
                    if (r.kdo && !moje && h.stav + 1 == r.stav && h.hromadka == r.hromadka && h.karta == r.karta)
                        kdy = std::min(kdy, prisel);
                if (zrcadlo_.naHromadu(r) != Zrcadlo::Verdikt::Dobre)
                    return false;
                if (moje && !casyHodu_.empty())
                    casyHodu_.pop_front();
                statistika.hromada(kdy, zrcadlo_.stul, moje ? Kdo::Hrac : r.kdo ? Kdo::Pocitac : Kdo::Balicek);
                return true;
            },
            [&](const Odmitnuti& r) {
                if (zrcadlo_.odmitnut(r.hod) != Zrcadlo::Verdikt::Dobre)
                    return false;
                // Only this player's own throws are shown refused, so the oldest press time goes
                // with the refusal.
                if (!casyHodu_.empty())
                    casyHodu_.pop_front();
                return true;
            },
            [&](const Ohlaseni& r) {
                // An announcement is taken only while the race runs, and only when the mirror
                // accepts it.
                if (faze_ != Faze::Bezi || zrcadlo_.ohlasen(r.hod) != Zrcadlo::Verdikt::Dobre)
                    return false;
                casyOhlaseni_.emplace_back(r.hod, ted);
                return true;
            },
            [&](const Odpocet& r) {
                // oznamStav never sends a countdown below 1, so an honest host never tells one.
                if (r.hra != zrcadlo_.hra() || r.zbyva < 1)
                    return false;
                odpocet_ = r.zbyva;
                ovladani = true;
                return true;
            },
            [&](const FazeHry& f) {
                ovladani = true;
                return ukazFazi(f);
            },
        },
        o);
    if (!dobre)
        return false;
    // Announcements the table dropped with their heap state lose their times.
    std::erase_if(casyOhlaseni_, [this](const auto& c) {
        return std::find(zrcadlo_.ohlasene().begin(), zrcadlo_.ohlasene().end(), c.first) == zrcadlo_.ohlasene().end();
    });
    stul_ = zrcadlo_.pohled();
    prekresli(predtim, vse);
    if (ovladani)
        hra_.okno_.ukazOvladani();
    // The ukaz succeeded, so ukazFazi has already checked that a Dohrana carries its winner.
    if (const FazeHry* f = std::get_if<FazeHry>(&o); f && f->faze == Faze::Dohrana)
        hra_.okno_.oznam(*f->vitez == ja_ ? Vitez::Hrac : Vitez::Pocitac);
    return true;
}

bool Souboj::ukazFazi(const FazeHry& f)
{
    // A phase must belong to the deal shown, never to deal 0, and must name a winner exactly when
    // the race is over.
    if (f.hra != zrcadlo_.hra() || f.hra == 0 || !smiNasledovat(faze_, f.faze)
        || f.vitez.has_value() != (f.faze == Faze::Dohrana))
        return false;
    const double ted = hra_.okno_.ted();
    Statistika& statistika = hra_.statistika;
    switch (f.faze) {
    case Faze::Bezi:
        statistika.bezi(ted);
        break;
    case Faze::Zastavena:
        statistika.stoji(ted);
        break;
    case Faze::Dohrana: {
        // Nobody wins holding cards.
        const Strana s = strana(*f.vitez, ja_);
        if (!(s == Strana::Hrac ? hracVyhral(zrcadlo_.stul) : pocitacVyhral(zrcadlo_.stul)))
            return false;
        statistika.vyhra(ted, s == Strana::Hrac ? Vitez::Hrac : Vitez::Pocitac);
        break;
    }
    case Faze::Pripravena:
        break;
    }
    faze_ = f.faze;
    return true;
}

void Souboj::prekresli(const Stul& predtim, bool vse)
{
    Okno& okno = hra_.okno_;
    // vse redraws everything, as after a deal; otherwise only the heap and piles whose cards
    // changed are drawn again.
    if (vse || predtim.hromada != stul_.hromada) {
        if (stul_.hromada.empty())
            okno.ukazPrazdneMisto();
        else
            okno.ukazHromadu();
    }
    for (Strana s : {Strana::Pocitac, Strana::Hrac})
        for (int n = 1; n <= 5; ++n)
            if (vse || hromadka(predtim, s, n).karty != hromadka(stul_, s, n).karty)
                okno.nakresli(s, n);
}

}  // namespace game
