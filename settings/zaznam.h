#pragma once
// The player's record in the settings file, section "statistika": the totals
// under their own keys and the last games as hra1 (the latest) .. hra50, each
// "median;best;throws;missed;ms;result" with the result h, p or n against the
// computer, H, P or N against a person over the network. Games against
// people have totals of their own (lideVyhral, lideProhral, lideNedohrano).

#include <string>
#include <vector>

#include "game/statistika.h"
#include "settings/IniSoubor.h"

namespace zaznam {

inline const std::string SEKCE = "statistika";

// What the file holds. A total that is missing, no whole number, negative or
// beyond any real count (999 999 999 999 999) starts from zero, and games finished are the wins
// and losses together; a game whose figures are not sound is left out and
// the others kept. The file itself is never changed here.
game::Souhrn nacti(const IniSoubor& ini);

// This copy's changes stored onto the record as the file holds it now, in
// one read–change–write under the file's lock (IniSoubor::zmen): what another
// copy stored meanwhile stays, a clear made there holds, and no other copy
// writes between the reading and the writing. Gives the record as stored,
// as nacti would read it. Throws ChybaZapisu as IniSoubor's writes do, with
// the file as it was.
game::Souhrn uloz(IniSoubor& ini, const std::vector<game::ZmenaZaznamu>& zmeny);

// Every key of the record with the value that stores `souhrn` whole: the key
// of a game it no longer holds goes with no value (removed), and no total is
// written higher than a read takes.
IniSoubor::Zmeny hodnoty(const game::Souhrn& souhrn);

// One game as its key holds it, and back; nothing for figures that are not sound.
std::string text(const game::Partie& p);
std::optional<game::Partie> partie(const std::string& text);

}  // namespace zaznam
