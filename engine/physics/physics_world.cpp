#include "engine/physics/physics_world.hpp"

#include <algorithm>

#include "engine/physics/bullet_world.hpp"
#include "engine/physics/trigger_overlap.hpp"
#include "engine/scene.hpp"

namespace eng {

using namespace physics;

namespace {

/// Static colliders never pair with each other, and nothing pairs with the
/// colliders of its own body or character. Beyond that a pair is kept only
/// if it can matter: a trigger pair with something that moves on one side
/// (it makes events), a solid pair with a dynamic body on one side (the
/// solver needs it, and it makes contact events). The character's capsule
/// against walls and floors, or a kinematic shelf on the floor, make
/// neither, and would be tested every step for nothing. Whatever changes a
/// side's kind (trigger, kinematic, owner) takes its object out of the world
/// and back, so its pairs are judged again.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        BodyRecord* m0 = moverOf(o0);
        BodyRecord* m1 = moverOf(o1);
        if (m0 && m0 == m1) return false;
        if (!o0->hasContactResponse() || !o1->hasContactResponse()) return m0 || m1;
        return !o0->isStaticOrKinematicObject() || !o1->isStaticOrKinematicObject();
    }
};

} // namespace

namespace physics {

std::unique_ptr<btBoxShape> makeBoxShape(const Vec3& halfExtents) {
    const Vec3 h = glm::max(halfExtents, Vec3(1e-3f));
    const float margin = std::min(0.04f, 0.2f * std::min(h.x, std::min(h.y, h.z)));
    auto box = std::make_unique<btBoxShape>(toBt(h));
    box->setMargin(margin);
    return box;
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (btRigidBody* body : stepBodies()) {
        if (body->isStaticOrKinematicObject() || !body->isActive()) continue;
        body->applyDamping(timeStep);
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    }
}

void DynamicsWorld::updateAabbs() {
    for (btCollisionObject* obj : boundsDue)
        if (obj->getBroadphaseHandle()) updateSingleAabb(obj);
    boundsDue.clear();
    for (btRigidBody* body : stepBodies())
        if (!body->isStaticOrKinematicObject() && body->isActive()) updateSingleAabb(body);
}

} // namespace physics

PhysicsWorld::Impl::Impl(Scene& s) : scene(s), filter(std::make_unique<PairFilter>()), boxBox(makeBoxBoxCreateFunc()) {
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, boxBox.get());
    world.getPairCache()->setOverlapFilterCallback(filter.get());
    world.setGravity(toBt(gravity));
    // Only awake dynamic bodies move by themselves (see DynamicsWorld).
    world.setForceUpdateAllAabbs(false);
    // A moving body's broadphase entry reaches a quarter of its size ahead of
    // it, so it re-enters the tree every several steps rather than every other
    // one (each time a tree update and a pair search); walkers' volumes reach
    // ahead by their speed instead (Impl::reinsertAhead). Pairs are found a
    // little earlier; what touches is still decided exactly.
    broadphase.setVelocityPrediction(0.5f);
}

PhysicsWorld::Impl::~Impl() {
    // The scene removes its objects first; whatever is left leaves the world
    // here, before the world that refers to it goes.
    for (auto& b : bodies)
        if (b) removeBodyFromWorld(*b);
    for (auto& c : colliders)
        if (c && c->ownObjectInWorld()) world.removeCollisionObject(c->object.get());
}

// --- the step ------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>(scene)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float dt) {
    Impl& w = *impl_;
    // Moves made outside physics, switched colliders and new settings first.
    w.sync(true);
    // One simulation step of exactly dt.
    w.world.stepSimulation(dt, 0);
    ++w.steps;
    // Dynamic bodies hand their new pose to their objects; their bounds
    // follow, so that ray casts between steps see where they went.
    w.writeBack();
    // The pairs that touch now against those of the last step: the events.
    w.refreshTouchingPairs();
}

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::setGravity(const Vec3& g) {
    impl_->gravity = g;
    impl_->world.setGravity(toBt(g));
}

uint32_t PhysicsWorld::layerMask(const std::vector<std::string>& names) const {
    uint32_t mask = 0;
    for (auto& n : names) mask |= layerBit(scene_.layerByName(n));
    return mask;
}

int64_t PhysicsWorld::stepCount() const { return impl_->steps; }
size_t PhysicsWorld::touchingPairs() const { return impl_->touchingCount(); }

SceneObject* RaycastHit::bodyObject() const { return rigidBody ? rigidBody->object() : object; }

} // namespace eng
