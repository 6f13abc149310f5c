// Ray casts: the first collider along a ray, by layer, with or without
// triggers, ignoring colliders the ray starts inside.
#include <algorithm>
#include <optional>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet_world.hpp"
#include "engine/physics/ray_walk.hpp"
#include "engine/physics/slab_clip.hpp"
#include "engine/scene.hpp"

namespace eng {

using namespace physics;

namespace {

constexpr float kInsideTolerance = 1e-4f;
/// A box entered this far (units) beyond the closest hit holds nothing nearer.
constexpr double kBeyondSlack = 0.005;

/// The shape and world transform of one collider inside a Bullet object.
bool colliderShape(const btCollisionObject& obj, int child, const btCollisionShape*& shape, btTransform& at) {
    shape = obj.getCollisionShape();
    at = obj.getWorldTransform();
    if (shape->isCompound()) {
        auto* compound = static_cast<const btCompoundShape*>(shape);
        if (child < 0 || child >= compound->getNumChildShapes()) return false;
        at = at * compound->getChildTransform(child);
        shape = compound->getChildShape(child);
    }
    return true;
}

bool startsInside(const btCollisionObject& obj, int child, const btVector3& origin) {
    const btCollisionShape* shape = nullptr;
    btTransform at;
    if (!colliderShape(obj, child, shape, at)) return false;
    const btVector3 p = at.invXform(origin);
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin() - btVector3(1, 1, 1) * kInsideTolerance;
        return std::abs(p.x()) < h.x() && std::abs(p.y()) < h.y() && std::abs(p.z()) < h.z();
    }
    if (shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        auto* capsule = static_cast<const btCapsuleShape*>(shape);
        float half = capsule->getHalfHeight();
        btVector3 onAxis(0, std::clamp(p.y(), -half, half), 0);
        return (p - onAxis).length() < capsule->getRadius() - kInsideTolerance;
    }
    return false;
}

/// Where a ray from `from` along `delta` (fraction 0 at the start, 1 at the
/// end) enters a box of these half extents at `at`: the fraction and the
/// world normal of the face it enters by. Nothing for a ray that misses it,
/// or that starts inside it (those are never hit).
struct BoxEntry {
    btScalar fraction;
    btVector3 normal;
};
std::optional<BoxEntry> enterBox(const btVector3& half, const btTransform& at, const btVector3& from,
                                 const btVector3& delta) {
    const btVector3 p = at.invXform(from);
    const btVector3 d = delta * at.getBasis();   // into the box's axes
    const btVector3 inner = half - btVector3(1, 1, 1) * kInsideTolerance;
    if (std::abs(p.x()) < inner.x() && std::abs(p.y()) < inner.y() && std::abs(p.z()) < inner.z()) return std::nullopt;
    // The latest entry into and the earliest exit from the three slabs.
    btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    if (!clipToSlabs(p, d, half, enter, leave, axis)) return std::nullopt;
    if (axis < 0 || enter > 1 || leave <= 0) return std::nullopt;
    btVector3 local(0, 0, 0);
    local[axis] = d[axis] > 0 ? -1 : 1;
    return BoxEntry{std::max(enter, btScalar(0)), at.getBasis() * local};
}

struct RayFilter : btCollisionWorld::RayResultCallback {
    RayFilter(uint32_t mask, bool triggers) : layerMask(mask), hitTriggers(triggers) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    uint32_t layerMask;
    bool hitTriggers;
    btVector3 origin{0, 0, 0};
    btVector3 to{0, 0, 0};
    double reach = 0;
    btVector3 normal{0, 1, 0};
    ColliderRecord* hit = nullptr;

    bool accepts(const ColliderRecord& c) const {
        if (!c.live || (c.trigger && !hitTriggers)) return false;
        return (layerBit(c.collider->object()->layer) & layerMask) != 0;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj->getUserIndex() == kKindBody) {
            if (static_cast<const BodyRecord*>(obj->getUserPointer())->built.empty()) return false;
        } else {
            ColliderRecord* c = colliderOf(obj, -1);
            if (!c || !accepts(*c)) return false;
        }
        return !beyondClosestHit(proxy->m_aabbMin, proxy->m_aabbMax);
    }

    /// Whether the ray meets this box, if at all, clearly after the closest
    /// hit so far. Bounds hold their shape with room to spare (the contact
    /// threshold), so nothing inside can then be hit first, and the costly
    /// exact cast is skipped.
    bool beyondClosestHit(const btVector3& lo, const btVector3& hi) const {
        double enter = 0, leave = 1;
        for (int k = 0; k < 3; ++k) {
            const double from = origin[k], d = static_cast<double>(to[k]) - from;
            if (d == 0) {
                if (from < lo[k] || from > hi[k]) return true;
                continue;
            }
            double t0 = (lo[k] - from) / d, t1 = (hi[k] - from) / d;
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
        }
        if (enter > leave) return true;
        return (enter - m_closestHitFraction) * reach > kBeyondSlack;
    }

    /// Boxes, alone or as children of a body's compound, by the slab test;
    /// any other shape (the capsule) by Bullet's own cast.
    void castAt(const btCollisionObject& obj) {
        const btCollisionShape* shape = obj.getCollisionShape();
        const btVector3 delta = to - origin;
        auto tryBox = [&](const btBoxShape& box, const btTransform& at, ColliderRecord* c) {
            if (!c || !accepts(*c)) return;
            std::optional<BoxEntry> e = enterBox(box.getHalfExtentsWithMargin(), at, origin, delta);
            if (!e || e->fraction >= m_closestHitFraction) return;
            m_closestHitFraction = e->fraction;
            m_collisionObject = &obj;
            normal = e->normal;
            hit = c;
        };
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            tryBox(*static_cast<const btBoxShape*>(shape), obj.getWorldTransform(), colliderOf(&obj, -1));
            return;
        }
        if (shape->isCompound()) {
            auto* compound = static_cast<const btCompoundShape*>(shape);
            bool allBoxes = true;
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                allBoxes = allBoxes && compound->getChildShape(i)->getShapeType() == BOX_SHAPE_PROXYTYPE;
            if (allBoxes) {
                for (int i = 0; i < compound->getNumChildShapes(); ++i)
                    tryBox(*static_cast<const btBoxShape*>(compound->getChildShape(i)),
                           obj.getWorldTransform() * compound->getChildTransform(i), colliderOf(&obj, i));
                return;
            }
        }
        // A shape the ray starts inside is never hit (the player's own
        // capsule, around the camera, for every ray of the hand): no cast.
        if (!shape->isCompound() && startsInside(obj, -1, origin)) return;
        btTransform from(btQuaternion::getIdentity(), origin), end(btQuaternion::getIdentity(), to);
        btCollisionWorld::rayTestSingle(from, end, const_cast<btCollisionObject*>(&obj), shape, obj.getWorldTransform(),
                                        *this);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btCollisionObject& obj = *r.m_collisionObject;
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* c = colliderOf(&obj, obj.getCollisionShape()->isCompound() ? child : -1);
        if (!c || !accepts(*c) || startsInside(obj, obj.getCollisionShape()->isCompound() ? child : -1, origin))
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = &obj;
        normal = normalInWorldSpace ? r.m_hitNormalLocal : obj.getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit = c;
        return r.m_hitFraction;
    }
};

/// Walks the broadphase along the ray, nearest first, and casts at every
/// object the filter lets through.
struct RayWalk : RayVisitor {
    explicit RayWalk(RayFilter& f) : filter(f) {}
    btScalar limit() const override { return filter.m_closestHitFraction; }
    void visit(btBroadphaseProxy& proxy) override {
        if (filter.needsCollision(&proxy)) filter.castAt(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }
    RayFilter& filter;
};

} // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                uint32_t layerMask) {
    const float len = glm::length(direction);
    if (!(len > 1e-8f) || !(maxDistance > 0)) return std::nullopt;
    const Vec3 dir = direction / len;
    const float reach = std::min(maxDistance, 1e5f);
    impl_->sync();   // the ray sees every move made so far this frame
    RayFilter filter(layerMask, queriesHitTriggers);
    filter.origin = toBt(origin);
    filter.to = toBt(origin + dir * reach);
    filter.reach = reach;
    RayWalk walk(filter);
    walkRay(impl_->broadphase, filter.origin, filter.to, kBeyondSlack, walk);
    if (!filter.hit) return std::nullopt;
    RaycastHit hit;
    hit.distance = filter.m_closestHitFraction * reach;
    hit.point = origin + dir * hit.distance;
    hit.normal = glm::normalize(fromBt(filter.normal));
    hit.collider = filter.hit->collider;
    hit.object = hit.collider->object();
    hit.rigidBody = filter.hit->owner ? filter.hit->owner->rigid : nullptr;
    return hit;
}

} // namespace eng
