#include "engine/physics/character_motion.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/trigger_overlap.hpp"

namespace eng::physics {

namespace {

constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
constexpr float kTiny = 1e-5f;

/// Solid things the capsule can stand on or bump into: not itself, not what
/// moves with it, not triggers, not bodies without colliders.
bool blocks(const btCollisionObject* obj, const BodyRecord* self) {
    if (!obj || moverOf(obj) == self) return false;
    if (obj->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
    if (obj->getUserIndex() == kKindBody) return !static_cast<const BodyRecord*>(obj->getUserPointer())->built.empty();
    return obj->getUserIndex() == kKindCollider;
}

/// Whether any part of this object can reach into the box `half` at `at`:
/// boxes, alone or as children of a body's compound, by their exact overlap;
/// any other shape is taken to.
bool mayReachInto(const btCollisionObject& obj, const btVector3& half, const btTransform& at) {
    const btCollisionShape* shape = obj.getCollisionShape();
    auto boxMeets = [&](const btCollisionShape* box, const btTransform& where) {
        return boxesOverlap(static_cast<const btBoxShape*>(box)->getHalfExtentsWithMargin(), where, half, at);
    };
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) return boxMeets(shape, obj.getWorldTransform());
    if (!shape->isCompound()) return true;
    auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        const btCollisionShape* child = compound->getChildShape(i);
        if (child->getShapeType() != BOX_SHAPE_PROXYTYPE ||
            boxMeets(child, obj.getWorldTransform() * compound->getChildTransform(i)))
            return true;
    }
    return false;
}

struct SweepFilter : btCollisionWorld::ClosestConvexResultCallback {
    SweepFilter(const btVector3& from, const btVector3& to, const BodyRecord* s)
        : ClosestConvexResultCallback(from, to), self(s), dir((to - from).normalized()) {}
    const BodyRecord* self;
    btVector3 dir;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blocks(static_cast<const btCollisionObject*>(proxy->m_clientObject), self);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces the move leaves or runs along do not stop it.
        if (n.dot(dir) > -1e-3f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

struct SweepHit {
    bool hit = false;
    float distance = 0;
    Vec3 normal{0, 1, 0};
    Vec3 point{0, 0, 0};
};

class Mover {
public:
    Mover(btCollisionWorld& w, const ColliderRecord& c, const CharacterController& cc)
        : world_(w), capsule_(c), shape_(static_cast<const btConvexShape*>(c.shape.get())),
          self_(c.owner), skin_(std::max(cc.skinWidth, 0.001f)),
          walkable_(std::cos(glm::radians(std::clamp(cc.slopeLimit, 0.0f, 90.0f))) - 1e-4f) {}

    bool walkable(const Vec3& n) const { return n.y >= walkable_; }
    float skin() const { return skin_; }

    SweepHit sweep(const Vec3& from, const Vec3& delta) const {
        float len = glm::length(delta);
        if (len < kTiny) return {};
        btTransform a(btQuaternion::getIdentity(), toBt(from)), b(btQuaternion::getIdentity(), toBt(from + delta));
        SweepFilter filter(a.getOrigin(), b.getOrigin(), self_);
        world_.convexSweepTest(shape_, a, b, filter);
        if (!filter.hasHit()) return {false, len, {0, 1, 0}, {0, 0, 0}};
        return {true, filter.m_closestHitFraction * len, glm::normalize(fromBt(filter.m_hitNormalWorld)),
                fromBt(filter.m_hitPointWorld)};
    }

    /// Moves along `delta`, sliding along what it meets. Walls stay upright
    /// to the slide, so running into one never lifts the capsule.
    Vec3 slide(Vec3 pos, const Vec3& delta, uint32_t& flags) const {
        Vec3 remaining = delta;
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > kTiny; ++i) {
            SweepHit h = sweep(pos, remaining);
            float len = glm::length(remaining);
            Vec3 dir = remaining / len;
            if (!h.hit) return pos + remaining;
            float travel = std::max(0.0f, h.distance - skin_);
            pos += dir * travel;
            Vec3 n = h.normal;
            if (!walkable(n)) {
                flags |= CollidedSides;
                n.y = 0;
                if (glm::length(n) < kTiny) break;
                n = glm::normalize(n);
            }
            Vec3 rest = dir * (len - travel);
            rest -= n * glm::dot(rest, n);
            if (glm::dot(rest, delta) <= 0) break;
            remaining = rest;
        }
        return pos;
    }

    /// Pushes the capsule out of solids it starts inside (something moved into it).
    Vec3 recover(Vec3 pos) const {
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btConvexShape*>(shape_));
        // The upright capsule's own box: a solid that does not reach into it
        // cannot hold the capsule, and needs no contact test (the floor under
        // it and the walls beside it, a skin's width away, as a rule).
        auto* capsule = static_cast<const btCapsuleShape*>(shape_);
        const btVector3 bounds(capsule->getRadius(), capsule->getHalfHeight() + capsule->getRadius(), capsule->getRadius());
        for (int i = 0; i < kRecoverIterations; ++i) {
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(pos)));
            struct Collect : btCollisionWorld::ContactResultCallback {
                const btCollisionObject* me;
                const BodyRecord* self;
                btVector3 bounds;
                btVector3 push{0, 0, 0};
                bool needsCollision(btBroadphaseProxy* proxy) const override {
                    auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                    return obj != me && blocks(obj, self) && mayReachInto(*obj, bounds, me->getWorldTransform());
                }
                btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                         const btCollisionObjectWrapper*, int, int) override {
                    float depth = -cp.getDistance();
                    if (depth <= 1e-4f) return 0;
                    float sign = w0->getCollisionObject() == me ? 1.0f : -1.0f;
                    btVector3 p = cp.m_normalWorldOnB * sign * depth;
                    // The deepest push per axis direction, so overlaps are not counted twice.
                    for (int k = 0; k < 3; ++k)
                        if (std::abs(p[k]) > std::abs(push[k])) push[k] = p[k];
                    return 0;
                }
            } collect;
            collect.me = &probe;
            collect.self = self_;
            collect.bounds = bounds;
            world_.contactTest(&probe, collect);
            if (collect.push.length() < 1e-4f) break;
            pos += fromBt(collect.push);
        }
        return pos;
    }

private:
    btCollisionWorld& world_;
    const ColliderRecord& capsule_;
    const btConvexShape* shape_;
    const BodyRecord* self_;
    float skin_;
    float walkable_;
};

} // namespace

namespace {

struct Attempt {
    MoveResult result;
    bool steepLanding = false;   ///< came down on ground too steep to stand on
};

/// `feet` is the height of the capsule's lowest point before the move.
Attempt attemptMove(const Mover& mover, Vec3 pos, const Vec3& displacement, float stepHeight, float feet) {
    Attempt out;
    const Vec3 across(displacement.x, 0, displacement.z);
    const float rise = displacement.y;
    const bool walking = glm::length(across) > kTiny;

    // 1. Up: the move's rise, or room to climb a step while walking.
    float lifted = 0;
    float up = rise > 0 ? rise : (walking ? stepHeight : 0.0f);
    if (up > 0) {
        SweepHit h = mover.sweep(pos, {0, up, 0});
        float travel = h.hit ? std::max(0.0f, h.distance - mover.skin()) : up;
        pos.y += travel;
        if (rise > 0 && h.hit) out.result.flags |= CollidedAbove;
        if (rise <= 0) lifted = travel;
    }
    // 2. Across, sliding along walls.
    if (walking) pos = mover.slide(pos, across, out.result.flags);
    // 3. Down: the fall, the step back, and a feel for ground just below.
    if (rise <= 0) {
        float drop = lifted - rise;
        float feel = drop + 2 * mover.skin();
        SweepHit h = mover.sweep(pos, {0, -feel, 0});
        if (h.hit) {
            pos.y -= std::min(std::max(0.0f, h.distance - mover.skin()), feel);
            // The edge of a step is ground too, however it slopes.
            const bool onStep = lifted > 0 && h.point.y <= feet + stepHeight + mover.skin();
            if (mover.walkable(h.normal) || onStep) out.result.flags |= CollidedBelow;
            else {
                out.result.flags |= CollidedSides;
                out.steepLanding = true;
            }
        } else {
            pos.y -= drop;
        }
    }
    out.result.center = pos;
    return out;
}

} // namespace

MoveResult sweepCharacter(btCollisionWorld& world, const ColliderRecord& capsule, const CharacterController& cc,
                          const Vec3& center, const Vec3& displacement) {
    Mover mover(world, capsule, cc);
    const Vec3 start = mover.recover(center);
    const float stepHeight = std::max(cc.stepOffset, 0.0f);
    const float feet = start.y - std::max(cc.height.get(), 2 * cc.radius) / 2;
    Attempt a = attemptMove(mover, start, displacement, stepHeight, feet);
    // A step that ends on the edge of something too high is no step: walk
    // the move again at the old height, against it as against a wall.
    if (a.steepLanding && stepHeight > 0) a = attemptMove(mover, start, displacement, 0, feet);
    return a.result;
}

} // namespace eng::physics
