#pragma once
// Trigger volumes need to know only whether two boxes overlap, never where
// or how deep: no contact points, no normals. Bullet's box-box algorithm
// clips faces to build a full manifold for every pair; for a pair with a
// trigger on one side this one answers with one separating-axis test and,
// when the boxes overlap, a single marker point, which is all the event
// step reads. Solid pairs keep Bullet's own algorithm. Private to
// engine/physics.
#include <memory>

#include <btBulletCollisionCommon.h>

namespace eng::physics {

/// What the dispatcher makes for box-box pairs: the overlap test when either
/// side is a trigger (no contact response), Bullet's box-box algorithm otherwise.
std::unique_ptr<btCollisionAlgorithmCreateFunc> makeBoxBoxCreateFunc();

/// Whether two boxes of these half extents and world transforms overlap.
bool boxesOverlap(const btVector3& halfA, const btTransform& a, const btVector3& halfB, const btTransform& b);

} // namespace eng::physics
