/*
 * Measures round-trip time with numbered pings. ping sends at most one per INTERVAL_MS, pong
 * matches the answer and takes the median of the recent samples, and jednosmerne halves that
 * median.
 */
#include "game/odezva.h"

#include <algorithm>
#include <vector>

namespace game {

std::optional<std::uint16_t> Odezva::ping(std::int64_t ted)
{
    if (ted < dalsiPing_)
        return std::nullopt;
    dalsiPing_ = ted + INTERVAL_MS;
    const std::uint16_t cislo = cislo_++;
    auto nejstarsi = std::min_element(venku_.begin(), venku_.end(), [](const auto& a, const auto& b) {
        // Empty slots count as sent at -1, so they are reused before any slot still waiting for an
        // answer.
        return (a ? a->odeslan : -1) < (b ? b->odeslan : -1);
    });
    *nejstarsi = Venku{cislo, ted};
    return cislo;
}

bool Odezva::pong(std::uint16_t cislo, std::int64_t ted)
{
    for (auto& v : venku_) {
        if (!v || v->cislo != cislo)
            continue;
        // Clamped at zero so a clock that reads earlier than the send time cannot give a negative
        // sample.
        const std::int64_t obeh = std::max<std::int64_t>(0, ted - v->odeslan);
        v.reset();
        vzorky_[pocet_ % VZORKU] = obeh;
        ++pocet_;
        // Until VZORKU answers have arrived, only the filled samples enter the median.
        std::vector<std::int64_t> vzorky(vzorky_.begin(), vzorky_.begin() + static_cast<std::ptrdiff_t>(std::min(pocet_, VZORKU)));
        const auto median = vzorky.begin() + static_cast<std::ptrdiff_t>(vzorky.size() / 2);
        std::nth_element(vzorky.begin(), median, vzorky.end());
        obeh_ = *median;
        return true;
    }
    return false;
}

std::int64_t Odezva::jednosmerne() const
{
    return std::min(obeh_ / 2, NEJVIC_MS);
}

}  // namespace game
