/*
 * Keeps one record per address with recent wrong codes. spatny counts a wrong code and sets a
 * block end time at NEJVIC, blokovana compares the clock with that end, and dobry forgets the
 * address.
 */
#include "net/pokusy.h"

#include <algorithm>

namespace net {

bool Pokusy::blokovana(const std::string& adresa, std::int64_t ted) const
{
    for (const Zaznam& z : zaznamy_)
        if (z.adresa == adresa)
            return ted < z.do_;
    return false;
}

void Pokusy::spatny(const std::string& adresa, std::int64_t ted)
{
    auto z = std::find_if(zaznamy_.begin(), zaznamy_.end(), [&](const Zaznam& x) { return x.adresa == adresa; });
    if (z == zaznamy_.end()) {
        // When ADRES records are kept, the one whose last wrong code is oldest is dropped.
        if (zaznamy_.size() >= ADRES)
            zaznamy_.erase(std::min_element(zaznamy_.begin(), zaznamy_.end(), [](const Zaznam& a, const Zaznam& b) {
                return a.posledni < b.posledni;
            }));
        zaznamy_.push_back(Zaznam{adresa});
        z = zaznamy_.end() - 1;
    }
    // A block that has run out starts the count anew.
    if (z->do_ != 0 && ted >= z->do_) {
        z->spatnych = 0;
        z->do_ = 0;
    }
    z->posledni = ted;
    // Example: a fifth wrong code at 1000 ms blocks until 61000. A wrong code at 61000 or later
    // resets the count and makes it 1.
    if (++z->spatnych >= NEJVIC)
        z->do_ = ted + BLOKACE_MS;
}

void Pokusy::dobry(const std::string& adresa)
{
    std::erase_if(zaznamy_, [&](const Zaznam& z) { return z.adresa == adresa; });
}

}  // namespace net
