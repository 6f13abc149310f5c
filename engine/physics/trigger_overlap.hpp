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

/// Whether the pair of these two objects is a box each with a trigger on
/// one side: the algorithm its broadphase pair holds, once made, is the
/// overlap test. A side's shape or kind changes only out of the world,
/// which ends its pairs, so a pair keeps the algorithm it was made with.
inline bool triggerBoxPair(const btCollisionObject& a, const btCollisionObject& b) {
    return a.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
           b.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
           (!a.hasContactResponse() || !b.hasContactResponse());
}

/// Tests such a pair (its algorithm made) again without Bullet's near
/// callback, which wraps both objects and builds a contact result for every
/// pair: a crowd of walkers makes hundreds of volume pairs each step. The
/// same answer as the algorithm's own test; returns its manifold, if any.
btPersistentManifold* retestTriggerBoxes(btBroadphasePair& pair);

/// Whether two boxes of these half extents and world transforms overlap.
bool boxesOverlap(const btVector3& halfA, const btTransform& a, const btVector3& halfB, const btTransform& b);

} // namespace eng::physics
