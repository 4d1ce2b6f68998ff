#pragma once
// Card codes and the one rule of the game: which card may go onto the heap.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// A card code: the rank character ("2" .. "9", "0" for ten, "J", "Q", "K",
// "A") followed by the suit character ("a" hearts, "b" diamonds, "c" spades,
// "d" clubs). The empty text is no card.
using Karta = std::string;

// The 52 codes rank by rank from two to ace, suits "a" to "d" within a rank.
extern const std::array<std::string_view, 52> KODY;

// The rank value of a rank text: "2" .. "9" give 2 .. 9, "0" 10, "J" 11,
// "Q" 12, "K" 13, "A" 14, and every other text (empty, "10", "a", "j") 255.
std::uint8_t conv(std::string_view rank);

// Whether a card of rank value c fits a heap of rank value h: one higher or
// one lower on the closed ring 2 .. 10, J, Q, K, A, 2. Never its own rank;
// a heap of value 255 fits nothing.
bool pasuje(int c, int h);

// The fit test on two card codes, by their rank characters.
bool pasujeNa(const Karta& karta, const Karta& hromada);

// The numbering of a face set's 53 pictures: index 4 * rank + suit gives the
// card code, 52 gives "F" (the empty place). Any other index leaves `kod`.
void dec(int index, std::string& kod);

}  // namespace game
