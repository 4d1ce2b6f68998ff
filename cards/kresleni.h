#pragma once
// Drawing the piles and the stock on plain images. Nothing here reads a file
// or changes the game: the face and the back come in as pictures.

#include <QImage>
#include <array>
#include <functional>

namespace kresleni {

constexpr int VYSKA_HROMADKY = 108;   // a pile image is 71 x 108
constexpr int SIRKA_BALICKU = 89;     // the stock image is 89 x 114
constexpr int VYSKA_BALICKU = 114;

// Draws a pile of `sloty` slots (1 to 5) into `p` (made 71 x 108): the top
// card's face `f`, and for every lower slot k (2 .. sloty) with
// `obsazeno[k - 1]` true a three-pixel strip of the back `b` beneath it, with
// the bottom corner pixels of the card above taken from the back.
// `obsazeno[0]` (the top slot) is not looked at: the face is always drawn.
void hromadka(QImage& p, const QImage& f, const QImage& b, int sloty,
              const std::array<bool, 5>& obsazeno);

// Draws the stock into `s` (made 89 x 114): the back `b` with a band 19 pixels
// deep running diagonally to the lower right. `pumpa` is called once, after
// the image has been cleared, to let waiting window events run.
void balicek(QImage& s, const QImage& b, const std::function<void()>& pumpa = {});

}  // namespace kresleni
