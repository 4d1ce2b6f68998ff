#pragma once
// Start-up's choice of the settings it plays with: the file's, and the face
// set and card back the file names when they are on disk, else "Standardní",
// else the first one found; each fallback and each give-up told through
// `zprava`.

#include <QString>
#include <QStringList>
#include <functional>

#include "settings/IniSoubor.h"
#include "settings/nastaveni.h"

namespace vyber {

using Zprava = std::function<void(const QString& text)>;

struct Start {
    // The file's settings, with the face set and back chosen.
    ::nastaveni::Nastaveni nastaveni;
    // A face set and a back exist: the game can start.
    bool hrat = false;
    // The names chosen could not be written back, which was told: no
    // settings are stored during this run.
    bool nezapisovat = false;
};

// Reads the settings from `ini`, chooses the face set and the back from the
// card roots `koreny`, and writes the names chosen back, so that a fallback is
// not told again at the next start. When the game cannot start, both choices
// are still made (each tells why) and nothing is written.
Start zacni(const QStringList& koreny, IniSoubor& ini, const Zprava& zprava);

// A face set is a sub-folder of "Averzy" in one of the card roots `koreny`
// (the player's own first, the program folder last; see cards/mista.h).
// Gives false when there is none and the program must end.
bool averzy(const QStringList& koreny, QString& averz, const Zprava& zprava);

// A card back is a file "<name>.bmp" in "Reverzy" in one of the card roots.
// Gives false when there is none and the program must end.
bool reverzy(const QStringList& koreny, QString& reverz, const Zprava& zprava);

}  // namespace vyber
