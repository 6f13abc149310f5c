#pragma once
// The solids a character's capsule can meet in one move. Bullet's own queries
// walk the broadphase's trees of the whole town for every sweep and for the
// push-out test; a move makes several of them in a small box, so the solids
// whose bounds meet that box are gathered once and every query of the move
// reads the short list. Boxes, alone or in a body's compound, are met with
// the exact capsule-box formulas; any other shape, or a box the formula
// cannot settle, with Bullet's own cast or contact test. Private to
// engine/physics.
#include <vector>

#include "engine/physics/bullet_world.hpp"

namespace eng::physics {

/// The closest thing a sweep met: how far along it and the surface there.
struct SweepHit {
    bool hit = false;
    float distance = 0;
    Vec3 normal{0, 1, 0};
    Vec3 point{0, 0, 0};
};

class NearbySolids {
public:
    /// The solids for the capsule of `self` (which it passes through itself).
    NearbySolids(btCollisionWorld& world, const btCapsuleShape& capsule, const BodyRecord* self);

    /// Half extents of the capsule's bounds.
    const btVector3& capsuleHalf() const { return half_; }
    /// Makes sure the list holds every solid whose bounds meet this box
    /// (gathering it again, grown, when it does not reach so far).
    void cover(const btVector3& lo, const btVector3& hi);
    /// The capsule moved from `from` by `delta`: the first solid it meets
    /// that it does not leave or run along.
    SweepHit sweep(const Vec3& from, const Vec3& delta);
    /// How to push the capsule at `at` out of the solids it sinks into: the
    /// deepest push for each axis direction, so overlaps count once.
    btVector3 pushOut(const Vec3& at);

private:
    struct Entry {
        btCollisionObject* object;
        btVector3 lo, hi;   ///< its broadphase bounds
    };
    struct Closest;
    void sweepObject(btCollisionObject& obj, const btTransform& from, const btTransform& to, Closest& best) const;
    void pushOutOf(btCollisionObject& obj, const btVector3& at, btVector3& push);

    btCollisionWorld& world_;
    const btCapsuleShape& capsule_;
    const BodyRecord* self_;
    btVector3 half_;   ///< half extents of the capsule's bounds
    bool gathered_ = false;
    btVector3 lo_{0, 0, 0}, hi_{0, 0, 0};
    std::vector<Entry> entries_;
    btCollisionObject probe_;   ///< the capsule as an object, for Bullet's contact test
};

} // namespace eng::physics
