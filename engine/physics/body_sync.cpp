// Rigid bodies: their shape from the colliders they carry, their settings,
// moves made by their transform, pending pushes, and the pose they hand back
// to their object after a step.
#include <algorithm>

#include "engine/physics/bullet_world.hpp"
#include "engine/scene.hpp"

namespace eng {

using namespace physics;

namespace {

constexpr float kMinMass = 1e-4f;
constexpr float kLinearSleep = 0.15f;    // units per second
constexpr float kAngularSleep = 0.2f;    // radians per second
/// A kinematic body moved farther than this in one step was placed, not
/// driven: it takes no speed from the move (and flings nothing).
constexpr float kKinematicJump = 2.0f;

bool isIdentity(const Quat& q) { return q.w == 1 && q.x == 0 && q.y == 0 && q.z == 0; }

/// Bullet damps by (1 - d)^dt; a drag of k per second is exp(-k dt).
float dampingFor(float drag) { return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f); }

btVector3 freeAxes(uint32_t constraints, uint32_t x, uint32_t y, uint32_t z) {
    return {constraints & x ? 0.0f : 1.0f, constraints & y ? 0.0f : 1.0f, constraints & z ? 0.0f : 1.0f};
}

} // namespace

// --- registration ------------------------------------------------------------------

void PhysicsWorld::Impl::addBody(RigidBody& rb) {
    auto rec = std::make_unique<BodyRecord>();
    rec->rigid = &rb;
    rec->index = bodies.size();
    rb.link_.record = rec.get();
    bodies.push_back(std::move(rec));
    ++moverGeneration;
    // Colliders already on the object or below it may move with it now.
    revisitBelow(*rb.object());
}

void PhysicsWorld::Impl::removeBody(RigidBody& rb) {
    auto* rec = static_cast<BodyRecord*>(rb.link_.record);
    rb.link_.record = nullptr;
    if (!rec) return;
    // Its colliders are static until the next sync finds them a new owner.
    forEachNotedCollider(*rb.object(), [&](ColliderRecord& c) {
        if (c.owner != rec) return;
        detachCollider(c);
        c.owner = nullptr;
        revisit(c);
    });
    if (rec->inWorld()) {
        wakeAround(*rec->body);
        removeBodyFromWorld(*rec);
    }
    std::erase(bodiesToVisit, rec);
    forgetSlot(*rec);
    bodies[rec->index].reset();
    ++moverGeneration;
}

void PhysicsWorld::Impl::removeBodyFromWorld(BodyRecord& b) {
    if (b.inWorld()) world.removeRigidBody(b.body.get());
}

void PhysicsWorld::Impl::addBodyToWorld(BodyRecord& b) {
    if (b.inWorld()) return;
    // A body without solid colliders still moves but meets nothing.
    int mask = b.built.empty() ? 0 : (kGroupStatic | kGroupMoving);
    world.addRigidBody(b.body.get(), kGroupMoving, mask);
}

btTransform PhysicsWorld::Impl::bodyTransformFor(const BodyRecord& b, const WorldPose& pose) const {
    const btMatrix3x3& basis = b.basis.of(pose.rotation);
    return btTransform(basis, toBt(pose.position + b.basis.turned(b.centerOfMass)));
}

// --- keeping bodies in step --------------------------------------------------------

void PhysicsWorld::Impl::syncBody(BodyRecord& b, bool settingsHeld) {
    const SceneObject& obj = *b.rigid->object();
    if (!obj.activeInHierarchy()) {
        // Hidden bodies leave the world and come back at rest.
        if (b.inWorld()) {
            wakeAround(*b.body);
            removeBodyFromWorld(b);
            b.body->setLinearVelocity(btVector3(0, 0, 0));
            b.body->setAngularVelocity(btVector3(0, 0, 0));
        }
        return;
    }
    if (!b.inWorld() || b.wanted != b.built) rebuildBodyShape(b);
    if (!settingsHeld) applySettings(b);
    followTransform(b, worldPoseOf(obj));
    applyPending(b);
}

void PhysicsWorld::Impl::rebuildBodyShape(BodyRecord& b) {
    if (b.inWorld()) {
        wakeAround(*b.body);
        removeBodyFromWorld(b);
    }
    // Child boxes: reuse each collider's box while its size holds.
    for (ChildShape& child : b.wanted) {
        ColliderRecord& c = *child.collider;
        if (!c.shape || c.builtHalfExtents != child.halfExtents) {
            c.shape = makeBoxShape(child.halfExtents);
            c.builtHalfExtents = child.halfExtents;
        }
    }
    // The centre of mass sits at the volume-weighted centre of the boxes.
    Vec3 com(0);
    float volume = 0;
    for (const ChildShape& child : b.wanted) {
        float v = std::max(child.halfExtents.x * child.halfExtents.y * child.halfExtents.z, 1e-9f);
        com += child.pose.position * v;
        volume += v;
    }
    if (volume > 0) com /= volume;

    std::unique_ptr<btCollisionShape> shape;
    btCollisionShape* use = nullptr;
    if (b.wanted.empty()) {
        if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.05f);
        use = b.placeholder.get();
        com = Vec3(0);
    } else if (b.wanted.size() == 1 && isIdentity(b.wanted[0].pose.rotation)) {
        use = b.wanted[0].collider->shape.get();   // one upright box: no compound needed
        com = b.wanted[0].pose.position;
    } else {
        auto compound = std::make_unique<btCompoundShape>(b.wanted.size() > 8);
        for (const ChildShape& child : b.wanted)
            compound->addChildShape(toBt(child.pose.position - com, child.pose.rotation), child.collider->shape.get());
        use = compound.get();
        shape = std::move(compound);
    }
    b.centerOfMass = com;
    b.basis.pointChanged();

    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, use);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(kKindBody);
        b.body->setSleepingThresholds(kLinearSleep, kAngularSleep);
        b.body->setFlags(BT_DISABLE_WORLD_GRAVITY);
    } else {
        b.body->setCollisionShape(use);
    }
    b.shape = std::move(shape);   // the old compound goes only once the body no longer uses it
    b.built = b.wanted;

    const WorldPose pose = worldPoseOf(*b.rigid->object());
    b.body->setCenterOfMassTransform(bodyTransformFor(b, pose));
    b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
    b.lastPose = pose;
    // Mass and inertia depend on the shape: apply every setting anew.
    b.applied.mass = -1;
    applySettings(b);
    addBodyToWorld(b);
    b.body->activate(true);
    wakeAround(*b.body);
}

void PhysicsWorld::Impl::applySettings(BodyRecord& b) {
    const RigidBody& rb = *b.rigid;
    AppliedSettings want{rb.isKinematic, rb.useGravity, std::max(rb.mass.get(), kMinMass), rb.drag, rb.angularDrag,
                         rb.constraints, gravity};
    if (want == b.applied) return;
    btRigidBody& body = *b.body;
    const bool switching = want.kinematic != b.applied.kinematic;
    const bool wasInWorld = b.inWorld();
    if (switching && wasInWorld) removeBodyFromWorld(b);

    if (want.kinematic) {
        // Bullet marks a massless body static; a kinematic one must not be,
        // or it would neither sleep nor move what it touches.
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                               ~btCollisionObject::CF_STATIC_OBJECT);
    } else {
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        body.getCollisionShape()->calculateLocalInertia(want.mass, inertia);
        body.setMassProps(want.mass, inertia);
    }
    body.updateInertiaTensor();
    body.setGravity(want.gravityOn && !want.kinematic ? toBt(want.gravity) : btVector3(0, 0, 0));
    body.setDamping(dampingFor(want.drag), dampingFor(want.angularDrag));
    using C = RigidBody::Constraint;
    body.setLinearFactor(freeAxes(want.constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body.setAngularFactor(freeAxes(want.constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    if (switching) {
        // Either way the body starts from rest where its object stands.
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    b.applied = want;
    if (switching && wasInWorld) addBodyToWorld(b);
}

void PhysicsWorld::Impl::followTransform(BodyRecord& b, const WorldPose& pose) {
    if (pose == b.lastPose) return;
    btRigidBody& body = *b.body;
    const btTransform to = bodyTransformFor(b, pose);
    // A kinematic body without solid colliders (a walker's, whose volume is
    // a trigger of its own) meets nothing: nothing rests on it, and no
    // query or pair reads its bounds.
    const bool meetsNothing = b.built.empty() && b.applied.kinematic;
    if (!meetsNothing) wakeAround(body);   // what rested on it must notice that it went
    if (b.applied.kinematic) {
        // Driven by its transform: Bullet reads the move as the body's speed,
        // so that it pushes what it meets, unless it jumped.
        body.setWorldTransform(to);
        if (glm::length(pose.position - b.lastPose.position) > kKinematicJump) body.setInterpolationWorldTransform(to);
    } else {
        // Teleported: its speed stays.
        body.setCenterOfMassTransform(to);
        body.setInterpolationWorldTransform(to);
    }
    activateNow(body);
    // Awake now: the step about to come updates its bounds, a dynamic body's
    // with the rest of the awake ones, a kinematic one's as handed over.
    if (!meetsNothing) {
        if (!syncingForStep) world.updateSingleAabb(&body);
        else if (b.applied.kinematic) world.boundsDue.push_back(&body);
    }
    b.lastPose = pose;
}

void PhysicsWorld::Impl::applyPending(BodyRecord& b) {
    RigidBody::Pending& p = b.rigid->pending_.value;
    if (!p.any) return;
    btRigidBody& body = *b.body;
    const Vec3 zero(0);
    const bool pushed = p.setVelocity || p.setAngular || p.deltaVelocity != zero || p.deltaAngular != zero ||
                        p.impulse != zero || p.torqueImpulse != zero || p.force != zero || p.torque != zero ||
                        p.angularAcceleration != zero;
    if (pushed && !b.applied.kinematic) {   // a kinematic body ignores pushes
        const btVector3 lin = body.getLinearFactor(), ang = body.getAngularFactor();
        if (p.setVelocity) body.setLinearVelocity(toBt(p.velocity) * lin);
        if (p.setAngular) body.setAngularVelocity(toBt(p.angular) * ang);
        body.setLinearVelocity(body.getLinearVelocity() + toBt(p.deltaVelocity) * lin);
        body.setAngularVelocity(body.getAngularVelocity() + toBt(p.deltaAngular) * ang);
        body.applyCentralImpulse(toBt(p.impulse));
        body.applyTorqueImpulse(toBt(p.torqueImpulse));
        // Forces go into Bullet's accumulator, which the next step uses up.
        body.applyCentralForce(toBt(p.force));
        body.applyTorque(toBt(p.torque));
        // An angular acceleration becomes the torque that gives it, in the body's own axes.
        const btMatrix3x3& basis = body.getWorldTransform().getBasis();
        body.applyTorque(basis * (body.getLocalInertia() * (basis.transpose() * toBt(p.angularAcceleration))));
    }
    if (pushed || p.wake) body.activate(true);
    p = {};
}

void PhysicsWorld::Impl::writeBack() {
    // Only the bodies the step looked at can be awake after it: a shop's
    // sleeping goods are not visited. They write in entry order, as a walk
    // over every record would (the sync before the step was a full one if
    // any body came or went, so each record's place is current).
    writing.clear();
    for (btRigidBody* body : world.lastStepBodies())
        if (body->isActive() && !body->isKinematicObject() && body->getUserIndex() == kKindBody)
            writing.push_back(static_cast<BodyRecord*>(body->getUserPointer()));
    std::sort(writing.begin(), writing.end(), [](const BodyRecord* x, const BodyRecord* y) { return x->index < y->index; });
    for (BodyRecord* rec : writing) {
        BodyRecord& b = *rec;
        if (!b.rigid || !b.inWorld() || b.applied.kinematic || !b.body->isActive()) continue;
        const btTransform& t = b.body->getWorldTransform();
        const Quat rot = glm::normalize(fromBt(t.getRotation()));
        SceneObject& obj = *b.rigid->object();
        obj.setRotation(rot);
        obj.setPosition(fromBt(t.getOrigin()) - rot * b.centerOfMass);
        b.lastPose = worldPoseOf(obj);
        // Its bounds follow now, so that queries between steps see where it went.
        world.updateSingleAabb(b.body.get());
        retakeWrittenPose(b);
    }
}

void PhysicsWorld::Impl::retakeWrittenPose(const BodyRecord& b) {
    // The sync before the step left every input read; this write is the
    // only change since. A repeat of the body and of the boxes on its own
    // object that make its shape would change nothing (the boxes sit where
    // they sat in the body's frame, the body where Bullet put it), so the
    // next pass finds their inputs holding. Whatever else sits on or below
    // the object (a trigger that follows the body) is still redone.
    const SceneObject& obj = *b.rigid->object();
    if (obj.physicsNote.stamp != noteStamp || obj.physicsNote.records == UINT32_MAX) return;
    for (uint32_t slot : recordsOn[obj.physicsNote.records].slots) {
        if (slot & kBodySlot) {
            if (bodies[slot & ~kBodySlot].get() == &b) bodyInputs[slot & ~kBodySlot].pose.retakeOwn(obj);
        } else if (colliders[slot] && colliders[slot]->inCompound && colliders[slot]->owner == &b) {
            colliderInputs[slot].pose.retakeOwn(obj);
        }
    }
}

} // namespace eng
