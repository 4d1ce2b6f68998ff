/*
 * Translates between the race's types and the wire's messages. The two zpravou functions wrap each
 * alternative of game::Oznameni or game::Pozadavek as its wire counterpart. oznameni and pozadavek
 * unwrap, and give nullopt for any message outside their direction. Phases are renumbered through
 * stadium and faze, and countdown seconds are clamped to the 0 to 99 the wire carries.
 */
#include "net/preklad.h"

#include <algorithm>

#include "game/prehled.h"

namespace net {

namespace {

// The wire carries the phases by these numbers.
Stadium stadium(game::Faze f)
{
    switch (f) {
    case game::Faze::Bezi:
        return Stadium::Bezi;
    case game::Faze::Zastavena:
        return Stadium::Pauza;
    case game::Faze::Dohrana:
        return Stadium::Dohrano;
    case game::Faze::Pripravena:
        // Pripravena, and any value the switch does not name, becomes Pripraveno below.
        break;
    }
    return Stadium::Pripraveno;
}

game::Faze faze(Stadium s)
{
    switch (s) {
    case Stadium::Bezi:
        return game::Faze::Bezi;
    case Stadium::Pauza:
        return game::Faze::Zastavena;
    case Stadium::Dohrano:
        return game::Faze::Dohrana;
    case Stadium::Pripraveno:
        // Pripraveno, and any value the switch does not name, becomes Pripravena below.
        break;
    }
    return game::Faze::Pripravena;
}

// A countdown the wire can carry: its field holds up to 99 seconds.
std::uint8_t sekundy(int n)
{
    // Example: 150 is sent as 99, and -3 as 0.
    return static_cast<std::uint8_t>(std::clamp(n, 0, 99));
}

}  // namespace

Zprava zpravou(const game::Oznameni& o)
{
    // std::visit calls the lambda for whichever alternative `o` holds. The seconds in Rozdani and
    // Odpocet pass through sekundy, so the other side never sees more than 99.
    return std::visit(game::Prehled{
                          [](const game::Rozdani& r) -> Zprava { return Rozdani{r.hra, sekundy(r.dat), r.stul}; },
                          [](const game::NaHromadu& r) -> Zprava { return NaHromadu{r}; },
                          [](const game::Odmitnuti& r) -> Zprava { return OdmitnutyHod{r.hod}; },
                          [](const game::Ohlaseni& r) -> Zprava { return Ohlaseni{r.hod}; },
                          [](const game::Odpocet& r) -> Zprava { return Odpocet{r.hra, sekundy(r.zbyva)}; },
                          [](const game::FazeHry& r) -> Zprava { return Faze{r.hra, stadium(r.faze), r.vitez}; },
                      },
                      o);
}

Zprava zpravou(const game::Pozadavek& p)
{
    return std::visit(game::Prehled{
                          [](const game::Hod& h) -> Zprava { return Hod{h}; },
                          [](const game::Tlacitko& t) -> Zprava { return Tlacitko{t.hra, stadium(t.videl)}; },
                          [](const game::ChciRozdat& c) -> Zprava { return ChciRozdat{c.hra}; },
                      },
                      p);
}

std::optional<game::Oznameni> oznameni(const Zprava& z)
{
    // The reverse direction takes the seconds as received; the wire's field already limits them.
    if (const auto* r = std::get_if<Rozdani>(&z))
        return game::Rozdani{r->hra, r->dat, r->stul};
    if (const auto* r = std::get_if<NaHromadu>(&z))
        return r->r;
    if (const auto* r = std::get_if<OdmitnutyHod>(&z))
        return game::Odmitnuti{r->hod};
    if (const auto* r = std::get_if<Ohlaseni>(&z))
        return game::Ohlaseni{r->hod};
    if (const auto* r = std::get_if<Odpocet>(&z))
        return game::Odpocet{r->hra, r->zbyva};
    if (const auto* r = std::get_if<Faze>(&z))
        return game::FazeHry{r->hra, faze(r->stadium), r->vitez};
    // Guest requests and connection messages give nothing here. SitovaHra then lets them pass
    // without calling the race.
    return std::nullopt;
}

std::optional<game::Pozadavek> pozadavek(const Zprava& z)
{
    if (const auto* h = std::get_if<Hod>(&z))
        return h->hod;
    if (const auto* t = std::get_if<Tlacitko>(&z))
        return game::Tlacitko{t->hra, faze(t->stadium)};
    if (const auto* c = std::get_if<ChciRozdat>(&z))
        return game::ChciRozdat{c->hra};
    // The host's announcements, and messages such as pings or names, give nothing here.
    return std::nullopt;
}

}  // namespace net
