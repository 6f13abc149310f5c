/*
 * Answers nearness queries from one sorted array: the constructor files each point under the
 * packed key of its cube, and a query searches nine columns of cubes around the place, measuring
 * real distances inside them.
 */
#include "game/autoplay/point_grid.hpp"

#include <algorithm>
#include <cmath>

namespace game {

PointGrid::PointGrid(const std::vector<eng::Vec3>& points, float cell) : cell_(cell) {
    points_.reserve(points.size());
    for (const eng::Vec3& p : points) points_.emplace_back(keyOf(p), p);
    std::sort(points_.begin(), points_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

int64_t PointGrid::keyOf(const eng::Vec3& p, int dx, int dy, int dz) const {
    // 21 bits a side: cubes of a few decimetres over kilometres of town.
    auto axis = [&](float v, int d) {
        // Floor rather than truncation keeps -0.2 and 0.2 in different cells. The 2^20 offset
        // keeps cells from -1048576 up non-negative, so keys sort by x, then y, then z: with a
        // cell of 0.5, -0.2 falls in cell -1, stored as 1048575.
        return (static_cast<int64_t>(std::floor(v / cell_)) + d + (int64_t{1} << 20)) & ((int64_t{1} << 21) - 1);
    };
    return axis(p.x, dx) << 42 | axis(p.y, dy) << 21 | axis(p.z, dz);
}

bool PointGrid::anyWithin(const eng::Vec3& at, float radius) const {
    auto byKey = [](const std::pair<int64_t, eng::Vec3>& e, int64_t key) { return e.first < key; };
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const int64_t last = keyOf(at, dx, dy, 1);
            for (auto it = std::lower_bound(points_.begin(), points_.end(), keyOf(at, dx, dy, -1), byKey);
                 it != points_.end() && it->first <= last; ++it)
                if (glm::length(it->second - at) < radius) return true;
        }
    return false;
}

} // namespace game
