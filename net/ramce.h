#pragma once
// Frames out of a byte stream: the two-byte length, then that many bytes.
// At most one frame is kept while its bytes come in, so a peer can make us
// hold no more than NEJVIC_TELO bytes whatever it sends.

#include <cstdint>
#include <cstddef>
#include <vector>

#include "net/zprava.h"

namespace net {

class Ramce {
public:
    enum class Stav { Malo, Ramec, Vada };

    // Takes bytes from `data` (advancing it and shrinking `delka`) until a
    // frame is whole: Ramec, with its body in telo(); Malo when every byte is
    // taken and the frame is not whole yet; Vada when the length is 0 or
    // over NEJVIC_TELO (and vada() says which), after which nothing more is
    // taken.
    Stav vezmi(const std::uint8_t*& data, std::size_t& delka);

    const std::vector<std::uint8_t>& telo() const { return telo_; }
    Vada vada() const { return vada_; }

private:
    std::uint8_t hlava_[2] = {};
    std::size_t hlavy_ = 0;      // bytes of the length read
    std::size_t ocekavano_ = 0;  // the body's length, once known
    std::vector<std::uint8_t> telo_;
    bool hotovo_ = false;
    Vada vada_ = Vada::Zadna;
};

}  // namespace net
