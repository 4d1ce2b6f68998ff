/*
 * Rebuilds frames incrementally. The length bytes read so far and the partial body are kept
 * between calls, so a frame split across reads comes out whole. Bytes after a finished frame stay
 * in `data` for the next call.
 */
#include "net/ramce.h"

#include <algorithm>

namespace net {

Ramce::Stav Ramce::vezmi(const std::uint8_t*& data, std::size_t& delka)
{
    if (vada_ != Vada::Zadna)
        return Stav::Vada;
    // The finished frame's body stays readable through telo() until the next call starts a new
    // one.
    if (hotovo_) {
        telo_.clear();
        hlavy_ = 0;
        hotovo_ = false;
    }
    while (hlavy_ < 2) {
        if (delka == 0)
            return Stav::Malo;
        hlava_[hlavy_++] = *data++;
        --delka;
        if (hlavy_ == 2) {
            // High byte first: the bytes 0x01 0x02 give 258.
            ocekavano_ = static_cast<std::size_t>(hlava_[0]) << 8 | hlava_[1];
            if (ocekavano_ == 0 || ocekavano_ > NEJVIC_TELO) {
                vada_ = ocekavano_ == 0 ? Vada::Prazdna : Vada::Dlouha;
                return Stav::Vada;
            }
            telo_.reserve(NEJVIC_TELO);
        }
    }
    // Only what this frame still lacks is taken.
    const std::size_t n = std::min(delka, ocekavano_ - telo_.size());
    telo_.insert(telo_.end(), data, data + n);
    data += n;
    delka -= n;
    if (telo_.size() < ocekavano_)
        return Stav::Malo;
    hotovo_ = true;
    return Stav::Ramec;
}

}  // namespace net
