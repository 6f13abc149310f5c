#pragma once
// Exact queries of an upright capsule against one of Bullet's boxes, for the
// character's move: the first touch along a straight sweep and the push out of
// an overlap. Bullet answers both with GJK and conservative advancement, some
// thousand instructions a pair; a box is a few planes, so where the capsule's
// axis runs along one of the box's own (upright and turned about the vertical,
// as the town's boxes are) the answer is a closed formula.
//
// Both follow Bullet's shapes to the letter: the capsule is its axis segment
// grown by its radius, the box its inner box grown by its margin (so edges
// and corners are rounded by the margin). They follow Bullet's rules too:
// a sweep that starts touching (within a millimetre) hits at once unless it
// leaves; one that moves away from the box or along it never hits it.
// Where the formula has no clear answer (the axis turned against the box,
// the axis inside the inner box) they say `Unsure`, and the caller asks
// Bullet. Private to engine/physics.
#include <btBulletCollisionCommon.h>

namespace eng::physics {

/// A capsule standing upright: its centre, the half length of its axis
/// segment (the cylinder's half height) and its radius.
struct UprightCapsule {
    btVector3 center{0, 0, 0};
    btScalar halfHeight = 0;
    btScalar radius = 0;
};

enum class Exact { Miss, Hit, Unsure };

/// Where a sweep first touches: the share of the sweep travelled, the box's
/// normal there (unit, world, pointing at the capsule) and the touching point
/// on the box's surface.
struct SweepContact {
    btScalar fraction = 1;
    btVector3 normal{0, 1, 0};
    btVector3 point{0, 0, 0};
};

/// The first touch of the capsule moved by `delta` against `box` at `at`.
Exact sweepCapsuleBox(const UprightCapsule& capsule, const btVector3& delta, const btBoxShape& box,
                      const btTransform& at, SweepContact& contact);

/// How deep the capsule sinks into `box` at `at` (negative: the gap between
/// them) and the direction that pushes it out (unit, world).
Exact capsuleBoxDepth(const UprightCapsule& capsule, const btBoxShape& box, const btTransform& at, btScalar& depth,
                      btVector3& normal);

} // namespace eng::physics
