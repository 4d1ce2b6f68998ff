#pragma once
// What the race tells the other game (game/oznameni) as the wire's messages
// (net/zprava), and back. A message the race's side does not take gives
// nothing: pings, names and goodbyes stay with the connection.

#include <optional>

#include "game/oznameni.h"
#include "net/zprava.h"

namespace net {

Zprava zpravou(const game::Oznameni& o);
Zprava zpravou(const game::Pozadavek& p);

// The host's messages as the guest's race takes them.
std::optional<game::Oznameni> oznameni(const Zprava& z);
// The guest's messages as the host's race takes them.
std::optional<game::Pozadavek> pozadavek(const Zprava& z);

}  // namespace net
