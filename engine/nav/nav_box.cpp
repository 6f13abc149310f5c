/*
 * Works out a box's eight corners, left in local space when it has no object.
 */
#include "engine/nav/nav_box.hpp"

#include "engine/scene_object.hpp"

namespace eng {

std::array<Vec3, 8> NavBox::worldCorners() const {
    std::array<Vec3, 8> out;
    const Vec3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // For example, i = 5 sets bits 0 and 2: +x, -y, +z.
        Vec3 local = center + Vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                   (i & 4) ? half.z : -half.z);
        out[static_cast<size_t>(i)] = object() ? object()->transformPoint(local) : local;
    }
    return out;
}

} // namespace eng
