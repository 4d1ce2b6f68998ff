#pragma once
// The game's emblem for the about window and its program icon: a fan of three
// cards on the table, the front one marked with the F of Frndal.

#include <QImage>

namespace karty {

QImage znak();     // 35 x 64, opaque, for a JPEG file
QImage ikona();    // 64 x 64, clear around a rounded table-green tile

}  // namespace karty
