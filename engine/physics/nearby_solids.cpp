#include "engine/physics/nearby_solids.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/capsule_box.hpp"
#include "engine/physics/trigger_overlap.hpp"

namespace eng::physics {

namespace {

/// Room around a gathered box, so that small pushes and the next sweep of
/// the move stay inside it.
constexpr btScalar kGatherPad = 0.05f;
/// Pushes shallower than this are touching, not sinking in.
constexpr btScalar kShallow = 1e-4f;
/// Surfaces whose normal turns less than this against the move do not stop it.
constexpr btScalar kAlongSurface = 1e-3f;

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

/// Calls `each(box, worldTransform)` for every box of the object, alone or in
/// its compound, while it returns true; false if the object holds any other
/// shape (then nothing is called) or `each` stopped.
template <class Each>
bool forEachBox(const btCollisionObject& obj, Each&& each) {
    const btCollisionShape* shape = obj.getCollisionShape();
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return each(*static_cast<const btBoxShape*>(shape), obj.getWorldTransform());
    if (!shape->isCompound()) return false;
    auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
        if (compound->getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
        if (!each(*static_cast<const btBoxShape*>(compound->getChildShape(i)),
                  obj.getWorldTransform() * compound->getChildTransform(i)))
            return false;
    return true;
}

bool boundsMeet(const btVector3& aLo, const btVector3& aHi, const btVector3& bLo, const btVector3& bHi) {
    return aLo.x() <= bHi.x() && aHi.x() >= bLo.x() && aLo.y() <= bHi.y() && aHi.y() >= bLo.y() &&
           aLo.z() <= bHi.z() && aHi.z() >= bLo.z();
}

/// Keeps the deepest push for each axis direction.
void keepDeepest(btVector3& push, const btVector3& p) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(p[k]) > std::abs(push[k])) push[k] = p[k];
}

/// Bullet's sweep of the capsule against one object, for the shapes the
/// formulas leave to it.
struct SweepFilter : btCollisionWorld::ClosestConvexResultCallback {
    SweepFilter(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to), dir((to - from).normalized()) {}
    btVector3 dir;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(dir) > -kAlongSurface) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

/// Bullet's contact test of the capsule against one object: what pushes it out.
struct PushCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* me = nullptr;
    btVector3 push{0, 0, 0};
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float depth = -cp.getDistance();
        if (depth <= kShallow) return 0;
        float sign = w0->getCollisionObject() == me ? 1.0f : -1.0f;
        keepDeepest(push, cp.m_normalWorldOnB * sign * depth);
        return 0;
    }
};

} // namespace

/// The closest hit of one sweep so far.
struct NearbySolids::Closest {
    btVector3 dir;
    btScalar fraction = 1;
    btVector3 normal{0, 1, 0};
    btVector3 point{0, 0, 0};
    bool hit = false;
};

NearbySolids::NearbySolids(btCollisionWorld& world, const btCapsuleShape& capsule, const BodyRecord* self)
    : world_(world), capsule_(capsule), self_(self),
      half_(capsule.getRadius(), capsule.getHalfHeight() + capsule.getRadius(), capsule.getRadius()) {
    probe_.setCollisionShape(const_cast<btCapsuleShape*>(&capsule_));
}

void NearbySolids::cover(const btVector3& lo, const btVector3& hi) {
    btVector3 wantLo = lo, wantHi = hi;
    if (gathered_) {
        if (boundsMeet(lo, lo, lo_, hi_) && boundsMeet(hi, hi, lo_, hi_)) return;
        wantLo.setMin(lo_);
        wantHi.setMax(hi_);
    }
    const btVector3 pad(kGatherPad, kGatherPad, kGatherPad);
    lo_ = wantLo - pad;
    hi_ = wantHi + pad;
    gathered_ = true;
    entries_.clear();
    struct Gather : btBroadphaseAabbCallback {
        std::vector<Entry>* into;
        const BodyRecord* self;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (blocks(obj, self)) into->push_back({obj, proxy->m_aabbMin, proxy->m_aabbMax});
            return true;
        }
    } gather;
    gather.into = &entries_;
    gather.self = self_;
    world_.getBroadphase()->aabbTest(lo_, hi_, gather);
}

SweepHit NearbySolids::sweep(const Vec3& from, const Vec3& delta) {
    const float len = glm::length(delta);
    if (len < 1e-5f) return {};
    const btTransform a(btQuaternion::getIdentity(), toBt(from)), b(btQuaternion::getIdentity(), toBt(from + delta));
    btVector3 lo = a.getOrigin(), hi = a.getOrigin();
    lo.setMin(b.getOrigin());
    hi.setMax(b.getOrigin());
    lo -= half_;
    hi += half_;
    cover(lo, hi);
    Closest best;
    best.dir = (b.getOrigin() - a.getOrigin()).normalized();
    for (const Entry& e : entries_)
        if (boundsMeet(e.lo, e.hi, lo, hi)) sweepObject(*e.object, a, b, best);
    if (!best.hit) return {false, len, {0, 1, 0}, {0, 0, 0}};
    return {true, best.fraction * len, glm::normalize(fromBt(best.normal)), fromBt(best.point)};
}

void NearbySolids::sweepObject(btCollisionObject& obj, const btTransform& from, const btTransform& to,
                               Closest& best) const {
    const UprightCapsule capsule{from.getOrigin(), capsule_.getHalfHeight(), capsule_.getRadius()};
    const btVector3 delta = to.getOrigin() - from.getOrigin();
    Closest mine = best;
    const bool exact = forEachBox(obj, [&](const btBoxShape& box, const btTransform& at) {
        SweepContact c;
        const Exact e = sweepCapsuleBox(capsule, delta, box, at, c);
        if (e == Exact::Unsure) return false;
        // As Bullet's sweep: a nearer touch wins, and surfaces the move
        // leaves or runs along do not stop it.
        if (e == Exact::Hit && c.fraction < mine.fraction && c.normal.dot(mine.dir) <= -kAlongSurface) {
            mine.fraction = c.fraction;
            mine.normal = c.normal;
            mine.point = c.point;
            mine.hit = true;
        }
        return true;
    });
    if (exact) {
        best = mine;
        return;
    }
    SweepFilter filter(from.getOrigin(), to.getOrigin());
    filter.m_closestHitFraction = best.fraction;
    btCollisionWorld::objectQuerySingle(&capsule_, from, to, &obj, obj.getCollisionShape(), obj.getWorldTransform(),
                                        filter, 0);
    if (!filter.hasHit() || filter.m_closestHitFraction >= best.fraction) return;
    best.fraction = filter.m_closestHitFraction;
    best.normal = filter.m_hitNormalWorld;
    best.point = filter.m_hitPointWorld;
    best.hit = true;
}

btVector3 NearbySolids::pushOut(const Vec3& at) {
    const btVector3 center = toBt(at);
    cover(center - half_, center + half_);
    btVector3 push(0, 0, 0);
    for (const Entry& e : entries_)
        if (boundsMeet(e.lo, e.hi, center - half_, center + half_)) pushOutOf(*e.object, center, push);
    return push;
}

void NearbySolids::pushOutOf(btCollisionObject& obj, const btVector3& at, btVector3& push) {
    const UprightCapsule capsule{at, capsule_.getHalfHeight(), capsule_.getRadius()};
    btVector3 mine = push;
    const bool exact = forEachBox(obj, [&](const btBoxShape& box, const btTransform& where) {
        btScalar depth;
        btVector3 normal;
        if (capsuleBoxDepth(capsule, box, where, depth, normal) == Exact::Unsure) return false;
        if (depth > kShallow) keepDeepest(mine, normal * depth);
        return true;
    });
    if (exact) {
        push = mine;
        return;
    }
    // The capsule's own box: a solid that does not reach into it cannot
    // hold the capsule, and needs no contact test.
    probe_.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    if (!mayReachInto(obj, half_, probe_.getWorldTransform())) return;
    PushCollector collect;
    collect.me = &probe_;
    collect.push = push;
    world_.contactPairTest(&probe_, &obj, collect);
    push = collect.push;
}

} // namespace eng::physics
