#pragma once
// A simulated link between two computers on a hand-moved clock: what one
// side sends arrives at the other a fixed one-way delay later, in order.

#include <cstdint>

#include "game/odklad.h"

template <typename Zprava>
struct Linka {
    std::int64_t jednosmerne = 0;
    game::Odklad<Zprava> kHostovi;     // from the host to the guest
    game::Odklad<Zprava> kHostiteli;   // from the guest to the host

    void hostovi(std::int64_t ted, Zprava z) { kHostovi.vloz(ted + jednosmerne, std::move(z)); }
    void hostiteli(std::int64_t ted, Zprava z) { kHostiteli.vloz(ted + jednosmerne, std::move(z)); }
    bool prazdna() const { return kHostovi.prazdny() && kHostiteli.prazdny(); }
};
