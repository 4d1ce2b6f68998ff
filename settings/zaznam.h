#pragma once
// The player's record in the settings file, section "statistika": the totals
// under their own keys and the last games as hra1 (the latest) .. hra50, each
// "median;best;throws;missed;ms;result" with the result h, p or n against the
// computer, H, P or N against a person over the network. Games against
// people have totals of their own (lideVyhral, lideProhral, lideNedohrano).

#include <string>

#include "game/statistika.h"
#include "settings/IniSoubor.h"

namespace zaznam {

inline const std::string SEKCE = "statistika";

// What the file holds. A total that is missing, no whole number, negative or
// beyond any real count (999 999 999 999 999) starts from zero, and games finished are the wins
// and losses together; a game whose figures are not sound is left out and
// the others kept. The file itself is never changed here.
game::Souhrn nacti(const IniSoubor& ini);

// The whole record in one write of the file; the key of a game no longer
// kept is removed, and no total is written higher than a read takes. Throws
// ChybaZapisu as IniSoubor's writes do.
void uloz(IniSoubor& ini, const game::Souhrn& souhrn);

// One game as its key holds it, and back; nothing for figures that are not sound.
std::string text(const game::Partie& p);
std::optional<game::Partie> partie(const std::string& text);

}  // namespace zaznam
