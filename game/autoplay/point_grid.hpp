#pragma once
// Points sorted into cubes, so that asking whether any lies near a place
// reads only the cubes around it instead of every point (the autoplay asks
// that of every spot along every board, and a big shop has thousands of
// goods for sale).
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math.hpp"

namespace game {

class PointGrid {
public:
    /// `cell` must be at least the largest distance `anyWithin` is asked for.
    PointGrid(const std::vector<eng::Vec3>& points, float cell);

    /// Whether a point lies at a distance below `radius` (at most the cell)
    /// from `at`: the same test as glm::length(point - at) < radius on each.
    bool anyWithin(const eng::Vec3& at, float radius) const;

private:
    int64_t keyOf(const eng::Vec3& p, int dx = 0, int dy = 0, int dz = 0) const;
    float cell_;
    /// The points by the key of their cube, sorted: the three cubes of a
    /// column along z have neighbouring keys, so each column is one range.
    std::vector<std::pair<int64_t, eng::Vec3>> points_;
};

} // namespace game
