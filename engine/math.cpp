/*
 * Converts between Euler degrees and quaternions and builds look rotations. Reading angles back
 * works from the rotated axes and ends in the wrap, so 350 comes back for an input of -10.
 */
#include "engine/math.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;
}

float wrapDegrees(float a) {
    float r = std::fmod(a, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which must become 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Quat quatFromEuler(const Vec3& d) {
    Quat qx = glm::angleAxis(d.x * kDeg, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(d.y * kDeg, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(d.z * kDeg, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 eulerFromQuat(const Quat& q) {
    Vec3 f = q * Vec3(0, 0, 1);
    Vec3 r = q * Vec3(1, 0, 0);
    Vec3 u = q * Vec3(0, 1, 0);
    // Forward's y is minus the sine of the x angle; the clamp keeps rounding from making asin
    // return NaN.
    float sx = std::clamp(-f.y, -1.0f, 1.0f);
    float x, y, z;
    if (std::fabs(sx) > 0.99999f) {
        // Looking straight up or down: roll and yaw share an axis; keep roll 0.
        x = std::asin(sx);
        y = std::atan2(-r.z, r.x);
        z = 0;
    } else {
        x = std::asin(sx);
        y = std::atan2(f.x, f.z);
        z = std::atan2(r.y, u.y);
    }
    return {wrapDegrees(x / kDeg), wrapDegrees(y / kDeg), wrapDegrees(z / kDeg)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // With up parallel to forward the cross product vanishes, so world z stands in for up.
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);   // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

} // namespace eng
