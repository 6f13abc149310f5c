#pragma once
// The slab test shared by rays and capsule sweeps against boxes: a segment
// p + t d clipped to the box of half extents `half` about the origin.
#include <algorithm>
#include <cmath>
#include <utility>

#include <LinearMath/btVector3.h>

namespace eng::physics {

/// Narrows [enter, leave] to where the segment lies inside all three slabs and
/// names the axis of the latest entry (left as it was when no slab moved
/// `enter`). False when the segment misses: parallel outside a slab, or the
/// range emptied.
inline bool clipToSlabs(const btVector3& p, const btVector3& d, const btVector3& half, btScalar& enter,
                        btScalar& leave, int& axis) {
    for (int k = 0; k < 3; ++k) {
        if (d[k] == 0) {
            if (std::abs(p[k]) > half[k]) return false;
            continue;
        }
        btScalar t0 = (-half[k] - p[k]) / d[k], t1 = (half[k] - p[k]) / d[k];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = k;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

} // namespace eng::physics
