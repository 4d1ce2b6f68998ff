#pragma once
// Things that become due at given moments, handed out in the order they were
// put in: what a link delivers, or what a table shows later than it is
// decided. A later item is never due before an earlier one, so the order of
// the heap's states survives a delay that changes on the way.

#include <cstdint>
#include <deque>
#include <limits>
#include <utility>

namespace game {

template <typename T>
class Odklad {
public:
    void vloz(std::int64_t kdy, T co)
    {
        if (!fronta_.empty() && kdy < fronta_.back().first)
            kdy = fronta_.back().first;
        fronta_.emplace_back(kdy, std::move(co));
    }

    // Hands each item due by `ted` to `f`, oldest first. What `f` puts in
    // meanwhile is handed out too once due.
    template <typename F>
    void vydej(std::int64_t ted, F&& f)
    {
        while (!fronta_.empty() && fronta_.front().first <= ted) {
            T co = std::move(fronta_.front().second);
            fronta_.pop_front();
            f(co);
        }
    }

    // The moment the oldest item becomes due; a moment that never comes when empty.
    std::int64_t dalsi() const
    {
        return fronta_.empty() ? std::numeric_limits<std::int64_t>::max() : fronta_.front().first;
    }

    bool prazdny() const { return fronta_.empty(); }
    std::size_t velikost() const { return fronta_.size(); }
    void vyprazdni() { fronta_.clear(); }

private:
    std::deque<std::pair<std::int64_t, T>> fronta_;
};

}  // namespace game
