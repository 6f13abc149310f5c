#pragma once
// Walking the broadphase along a ray, nearest first. Bullet's own ray test
// visits every object whose bounds the ray passes through, over the ray's
// whole length, in the order of its trees; the hand's ray is ten units long
// but mostly stops at something within reach of the hand. Visiting the
// trees' nodes by where the ray enters them, and dropping every node the ray
// enters beyond the closest hit found so far, leaves the rest of the town
// unvisited. Private to engine/physics.
#include <btBulletCollisionCommon.h>

namespace eng::physics {

class RayVisitor {
public:
    virtual ~RayVisitor() = default;
    /// The share of the ray beyond which nothing can be nearer than what was
    /// found so far (1 before any hit; 0 ends the walk).
    virtual btScalar limit() const = 0;
    /// One object whose bounds the ray enters within the limit.
    virtual void visit(btBroadphaseProxy& proxy) = 0;
};

/// Visits the objects of both of the broadphase's trees whose bounds the ray
/// from `from` to `to` passes through, in the order the ray enters their
/// bounds (as far as the trees tell), skipping the bounds it enters more
/// than `slack` units beyond the visitor's limit.
void walkRay(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to, btScalar slack,
             RayVisitor& visitor);

} // namespace eng::physics
