// The game clock's wake-up arithmetic: when the alarm is set after a tick.

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "ui/Budik.h"

namespace {

using budik::MS;
using budik::US;

TEST(Budik, RingsJustPastTheDueMomentOnAMillisecondGrid)
{
    constexpr double NIKDY = std::numeric_limits<double>::infinity();
    struct Pripad {
        const char* popis;
        std::int64_t planovano;   // the ring last planned
        std::int64_t zazvonilo;   // when it came
        double termin;            // the clock's next due moment
        std::optional<std::int64_t> dalsi;
    };
    const Pripad pripady[] = {
        {"due later: a microsecond past it", 10 * MS, 10 * MS, 500.0 * MS, 500 * MS + US},
        {"a fraction of a nanosecond rounds up", 10 * MS, 10 * MS, 700.0 * MS + 0.25, 700 * MS + 1 + US},
        {"due at once: a millisecond after the tick", 10 * MS, 10 * MS, 10.2 * MS, 11 * MS},
        {"a little late: the grid holds", 10 * MS, 10 * MS + 700 * US, 10.7 * MS, 11 * MS},
        {"long held up: the next tick comes at once", 10 * MS, 25 * MS, 25.0 * MS, 25 * MS + US},
        {"the clock is off", 10 * MS, 10 * MS, NIKDY, std::nullopt},
        {"due beyond the clock's range", 10 * MS, 10 * MS, 1e300, 9200000000000000000 + US},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(budik::dalsi(p.termin, budik::tik(p.planovano, p.zazvonilo)), p.dalsi) << p.popis;
}

}  // namespace
