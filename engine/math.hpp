#pragma once
// Vectors, rotations and the Euler convention of the game world.
// Left-handed, y up: +x right, +y up, +z forward. Euler angles in degrees,
// applied z first, then x, then y; angles read back lie in [0, 360).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

/// A rotation from Euler angles in degrees (z, then x, then y).
Quat quatFromEuler(const Vec3& degrees);
/// The Euler angles in degrees of a rotation, each in [0, 360).
Vec3 eulerFromQuat(const Quat& q);
/// An angle in degrees brought into [0, 360).
float wrapDegrees(float a);
/// The rotation that looks along `forward` with `up` as near to up as it can.
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

inline Vec3 forwardOf(const Quat& q) { return q * Vec3(0, 0, 1); }
inline Vec3 rightOf(const Quat& q) { return q * Vec3(1, 0, 0); }
inline Vec3 upOf(const Quat& q) { return q * Vec3(0, 1, 0); }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

} // namespace eng
