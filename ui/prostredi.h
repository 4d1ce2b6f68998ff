#pragma once
// What the program takes from the desktop around it: a whole-number scale,
// so that card pictures stay sharp.

#include <QByteArray>
#include <QSize>

namespace prostredi {

// Before the application object exists: the desktop's scale rounded to a
// whole number (1.25 to 1, 1.5 to 2), so that every pixel of a card picture
// becomes an equal square block. The platform's own factor is rounded by Qt;
// the factors a desktop or the player sets in QT_SCALE_FACTOR and
// QT_SCREEN_SCALE_FACTORS, which Qt takes as they are, are rounded here.
void celeMeritko();

// The largest whole factor, no larger than `nejvyssi`, at which a window of
// `okno` pixels at factor 1 fits `plocha` pixels; 1 when none does.
int meritko(int nejvyssi, const QSize& okno, const QSize& plocha);

// After the application object exists and before any window does: where the
// whole-number scale would make a window of `okno` (its outer size at factor
// 1) larger than the primary screen's available area, the scale is lowered to
// the largest whole factor at which it fits (a 1.5 desktop on a laptop's
// 1366 × 768 plays at 1, its menu bar and the player's row on the screen).
void vejdiSe(const QSize& okno);

// A value of those variables ("1.5", "eDP-1=1.25;HDMI-1=2") with every
// factor rounded to a whole number, at least 1. Parts that hold no number
// stay as they are, for Qt to judge.
QByteArray zaokrouhli(const QByteArray& hodnota);

}  // namespace prostredi
