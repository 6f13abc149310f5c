#pragma once
// Running totals of the shop for progress lines, the run's summary and the
// first-play guide: products sold from the shelves, customers who bought,
// boxes bought at the stands and goods that came to rest on a shelf.
#include <cstdint>

namespace game {

struct ShopStats {
    int64_t productsSold = 0;
    int64_t customersServed = 0;
    int64_t boxesBought = 0;
    int64_t productsShelved = 0;   ///< goods that turned for sale on a shelf surface

    /// The totals of the running game (one game per process).
    static ShopStats& current();
    static void reset() { current() = {}; }
};

} // namespace game
