#pragma once
// Running totals of the shop for progress lines and the run's summary:
// products sold from the shelves and customers who bought.
#include <cstdint>

namespace game {

struct ShopStats {
    int64_t productsSold = 0;
    int64_t customersServed = 0;

    /// The totals of the running game (one game per process).
    static ShopStats& current();
    static void reset() { current() = {}; }
};

} // namespace game
