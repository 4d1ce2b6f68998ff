// Key stamps of the platform's clock put on the game's monotonic clock: by
// the smallest difference of arrival and stamp among the last keys, across
// the 32-bit wrap, following a platform clock that runs slow.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ui/razitka.h"

namespace {

constexpr std::int64_t MS = 1000000;   // ns

struct Klavesa {
    std::uint64_t razitko;                 // ms of the platform's clock
    std::int64_t prichod;                  // ms of the game's clock, when handled
    std::optional<std::int64_t> stisk;     // ms of the game's clock
};

}  // namespace

TEST(Razitka, KeysArePutWhereTheirStampsSay)
{
    constexpr std::uint64_t WRAP = std::uint64_t{1} << 32;
    struct Pripad {
        const char* jmeno;
        std::vector<Klavesa> klavesy;
    };
    // A key every 100 ms of a platform clock that runs 1 % slow: from the
    // 33rd key on, the first keys' differences are forgotten, and the guess
    // lags behind by the 31 ms the clock lost over the last 32 keys, not by
    // all it lost.
    std::vector<Klavesa> pomale;
    for (std::int64_t i = 0; i <= 40; ++i)
        pomale.push_back({static_cast<std::uint64_t>(1000 + 100 * i), 5000 + 101 * i,
                          i < 32 ? 5000 + 100 * i : 5000 + 101 * i - 31});
    const std::vector<Pripad> pripady{
        {"no stamp", {{0, 5000, std::nullopt}, {1000, 6000, 6000}, {0, 7000, std::nullopt}}},
        {"the first key where it arrived", {{123456, 5000, 5000}}},
        // The second key waited 300 ms while the game handled the first.
        {"a key that waited", {{1000, 5001, 5001}, {1500, 5800, 5501}, {2600, 6601, 6601}}},
        // Every key waited a little: the least wait sets the clocks apart.
        {"the least wait counts", {{1000, 5010, 5010}, {2000, 6003, 6003}, {3000, 7008, 7003}}},
        {"no key later than its arrival", {{1000, 5000, 5000}, {1200, 5100, 5100}}},
        {"across the 32-bit wrap", {{WRAP - 10, 5000, 5000}, {5, 5015, 5015}, {WRAP + 40, 5052, 5050}}},
        {"a slow platform clock, over the last 32 keys", pomale},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        Razitka r;
        for (std::size_t i = 0; i < p.klavesy.size(); ++i) {
            const Klavesa& k = p.klavesy[i];
            const std::optional<std::int64_t> stisk = r.stisk(k.razitko, k.prichod * MS);
            EXPECT_EQ(stisk, k.stisk ? std::optional<std::int64_t>(*k.stisk * MS) : std::nullopt) << "key " << i;
        }
    }
}
