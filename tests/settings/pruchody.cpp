// One write of the player's record into a settings file, for callgrind to
// count: `pruchody FILE klic` writes one key of the record, `pruchody FILE
// zaznam` fifty games onto the record, the whole record (57 keys), as the game
// does at the end of a game.

#include <cstdio>
#include <string>

#include "settings/zaznam.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE klic|zaznam\n", argv[0]);
        return 2;
    }
    IniSoubor ini(argv[1]);
    const std::string co = argv[2];
    if (co == "klic") {
        ini.WriteString(zaznam::SEKCE, "odehrano", "1");
        return 0;
    }
    std::vector<game::ZmenaZaznamu> hry;
    for (int i = 0; i < 50; ++i)
        hry.push_back(game::Partie{400 + i, 300, 15, 2, 60000, 'h'});
    zaznam::uloz(ini, hry);
    return 0;
}
