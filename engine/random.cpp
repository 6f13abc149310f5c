/*
 * Draws numbers from the seeded generator between two inclusive bounds, counting each draw, and
 * rounds floats to integers.
 */
#include "engine/random.hpp"

#include <cmath>

namespace eng {

int Random::range(int lo, int hi) {
    // Returns before the count, so an empty or single-value range takes no draw.
    if (hi <= lo) return lo;
    ++draws_;
    std::uniform_int_distribution<int> d(lo, hi);
    return d(gen_);
}

float Random::rangeF(float lo, float hi) {
    if (hi <= lo) return lo;
    // 2^24 evenly spaced steps with both ends reachable.
    constexpr uint32_t kSteps = 1u << 24;
    ++draws_;
    // The extra step lets k reach 16777216, which gives exactly the fraction 1.
    uint32_t k = static_cast<uint32_t>(gen_() % (kSteps + 1));
    return lo + (hi - lo) * (static_cast<float>(k) / static_cast<float>(kSteps));
}

int roundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

} // namespace eng
