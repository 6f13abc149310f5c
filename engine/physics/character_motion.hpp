#pragma once
// The character's move: sweeps of its capsule through the Bullet world.
#include "engine/physics/bullet_world.hpp"

namespace eng::physics {

struct MoveResult {
    Vec3 center{0, 0, 0};   ///< where the capsule's centre ends
    uint32_t flags = CollidedNone;
};

/// Moves the character's capsule from `center` by `displacement`: up (by the
/// rise, or by the step height when walking), across with sliding, then down
/// (the fall, the step back and a short feel for the ground).
MoveResult sweepCharacter(btCollisionWorld& world, const ColliderRecord& capsule, const CharacterController& cc,
                          const Vec3& center, const Vec3& displacement);

} // namespace eng::physics
