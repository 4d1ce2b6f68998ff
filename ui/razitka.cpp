#include "ui/razitka.h"

#include <algorithm>

std::optional<std::int64_t> Razitka::stisk(std::uint64_t razitko, std::int64_t prichod)
{
    if (razitko == 0)
        return std::nullopt;
    // The stamps are 32-bit on X11 and Wayland: a step from the last one
    // counts as the shorter way round, so that the wrap every 49.7 days
    // goes on counting.
    if (vzorku_ == 0)
        razitko_ = static_cast<std::int64_t>(razitko & 0xFFFFFFFFu);
    else
        razitko_ += static_cast<std::int32_t>(static_cast<std::uint32_t>(razitko) - static_cast<std::uint32_t>(razitko_));
    constexpr std::int64_t NS_ZA_MS = 1000000;
    const std::int64_t v = razitko_ * NS_ZA_MS;
    rozdily_[dalsi_] = prichod - v;
    dalsi_ = (dalsi_ + 1) % VZORKU;
    vzorku_ = std::min(vzorku_ + 1, VZORKU);
    return v + *std::min_element(rozdily_.begin(), rozdily_.begin() + static_cast<std::ptrdiff_t>(vzorku_));
}
