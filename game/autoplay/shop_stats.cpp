/*
 * Holds the one set of totals, built on the first call and shared by every later caller.
 */
#include "game/autoplay/shop_stats.hpp"

namespace game {

ShopStats& ShopStats::current() {
    static ShopStats stats;
    return stats;
}

} // namespace game
