#pragma once
// The picture of the last games in the statistics window: each game's median
// reaction as a point and the computer's delay as a line across.

#include <QColor>
#include <QImage>
#include <deque>

#include "game/statistika.h"

namespace graf {

inline const QColor POZADI(0, 100, 0);    // a shade darker than the table
inline const QColor BOD(255, 255, 0);     // a game's median reaction
inline const QColor CARA(255, 64, 64);    // the computer's delay

// Draws into `obraz`, keeping its size: a frame, the scale in milliseconds on
// the left, the games from the oldest (left) to the latest (right) and
// `hodit` as a line. Games with no timed throw leave their place empty.
void kresli(QImage& obraz, const std::deque<game::Partie>& hry, int hodit);

}  // namespace graf
