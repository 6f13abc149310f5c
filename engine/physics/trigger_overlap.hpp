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

/// Whether a broadphase pair's algorithm is the overlap test: the pair is
/// of two boxes, a trigger on one side, each its object's whole shape. A
/// side's shape or kind changes only out of the world, which ends its
/// pairs, so a pair keeps the algorithm it was made with. Read from the
/// algorithm alone, not the objects' shapes.
bool triggerBoxAlgorithm(const btCollisionAlgorithm& algorithm);

/// Tests such a pair again without Bullet's near callback, which wraps both
/// objects and builds a contact result for every pair: a crowd of walkers
/// makes hundreds of volume pairs each step. The same answer as the
/// algorithm's own test, from the boxes the algorithm keeps and the objects'
/// transforms. Returns its manifold if the pair overlaps now or did before
/// the test, nullptr if it overlapped neither then nor now (most of a
/// crowd's pairs): nothing needs to read its empty manifold. An empty
/// manifold of a trigger pair never wakes anything either (a trigger has no
/// contact response, and the other side of a trigger's pair is no kinematic
/// object's to wake: triggers' objects are static or kinematic).
btPersistentManifold* retestTriggerBoxes(btBroadphasePair& pair);

/// Whether two boxes of these half extents and world transforms overlap.
bool boxesOverlap(const btVector3& halfA, const btTransform& a, const btVector3& halfB, const btTransform& b);

} // namespace eng::physics
