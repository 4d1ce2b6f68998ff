#pragma once
// Our own court figures: a jack with a feathered cap, a queen with a tiara and
// a flower, a king with a crown, a beard and a sceptre, as simple geometric
// busts.

#include <QPainter>

namespace karty {

// Draws the bust of the court card `hodnost` ('J', 'Q' or 'K') of suit
// `barva` in the coordinates of a card's upper half: the head's top near
// y = 7, the shoulders at y = 36, the figure within x = 15..56. The robe runs
// on down to y = 56; the caller clips it where the figure should end.
void kresliFiguru(QPainter& p, char hodnost, char barva);

}  // namespace karty
