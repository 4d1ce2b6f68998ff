#pragma once
// The game's emblem for the about window: a fan of three cards on the table,
// the front one marked with the F of Frndal. The program icon (ikony.h) shows
// the same fan.

#include <QImage>

namespace karty {

QImage znak();     // 35 x 64, opaque, for a JPEG file

}  // namespace karty
