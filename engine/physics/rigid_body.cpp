/*
 * Collects what callers ask of a rigid body and hands it to the physics world later. Setters and
 * pushes write into pending_, and notePush lists the body's record once for the world's next sync.
 * Getters answer from a pending set value first, then from the live Bullet body, and give zero
 * when there is neither.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/physics/bullet_world.hpp"
#include "engine/scene.hpp"

namespace eng {

using namespace physics;

namespace {

btRigidBody* liveBody(const PhysicsLink& link) {
    auto* rec = static_cast<BodyRecord*>(link.record);
    return rec && rec->inWorld() ? rec->body.get() : nullptr;
}

} // namespace

RigidBody::~RigidBody() {
    if (link_.world) link_.world->impl_->removeBody(*this);
}

void RigidBody::onEnterScene(Scene& scene) {
    link_.world = &scene.physics();
    link_.world->impl_->addBody(*this);
}

void RigidBody::onLeaveScene(Scene&) {
    if (link_.world) link_.world->impl_->removeBody(*this);
    // Cleared so that the destructor does not remove the body a second time.
    link_.world = nullptr;
}

// Must run before a caller writes its request: `any` still being false is what lists the body, so
// ten pushes between syncs list it once.
void RigidBody::notePush() {
    // The world's next sync visits the bodies listed here.
    if (!pending_.value.any && link_.record)
        link_.world->impl_->bodiesToVisit.push_back(static_cast<BodyRecord*>(link_.record));
    pending_.value.any = true;
}

void RigidBody::onSettingChanged() {
    if (link_.record) link_.world->impl_->bodiesToVisit.push_back(static_cast<BodyRecord*>(link_.record));
}

Vec3 RigidBody::velocity() const {
    if (pending_.value.setVelocity) return pending_.value.velocity;
    btRigidBody* b = liveBody(link_);
    return b ? fromBt(b->getLinearVelocity()) : Vec3(0);
}

// Replaces the velocity outright, so velocity changes and impulses gathered earlier are dropped,
// while later ones add to it. Forces stay, as they act over the step.
void RigidBody::setVelocity(const Vec3& v) {
    notePush();
    pending_.value.setVelocity = true;
    pending_.value.velocity = v;
    pending_.value.deltaVelocity = Vec3(0);
    pending_.value.impulse = Vec3(0);
}

Vec3 RigidBody::angularVelocity() const {
    if (pending_.value.setAngular) return pending_.value.angular;
    btRigidBody* b = liveBody(link_);
    if (!b) return Vec3(0);
    // Settles the body's turn before its angular velocity is read.
    link_.world->impl_->world.settleTurn(b);
    return fromBt(b->getAngularVelocity());
}

void RigidBody::setAngularVelocity(const Vec3& w) {
    notePush();
    pending_.value.setAngular = true;
    pending_.value.angular = w;
    pending_.value.deltaAngular = Vec3(0);
    pending_.value.torqueImpulse = Vec3(0);
}

void RigidBody::addForce(const Vec3& v, ForceMode mode) {
    notePush();
    Pending& p = pending_.value;
    switch (mode) {
    case ForceMode::Force: p.force += v; break;
    // Stored as a force using the mass at the time of the call: mass 2 and acceleration 3 add 6.
    // The floor keeps a zero or negative mass from cancelling or reversing the push.
    case ForceMode::Acceleration: p.force += v * std::max(mass.get(), 1e-4f); break;
    case ForceMode::Impulse: p.impulse += v; break;
    case ForceMode::VelocityChange: p.deltaVelocity += v; break;
    }
}

void RigidBody::addTorque(const Vec3& v, ForceMode mode) {
    notePush();
    Pending& p = pending_.value;
    switch (mode) {
    case ForceMode::Force: p.torque += v; break;
    // Summed apart from torque, since turning it into one takes the body's inertia, not just its
    // mass.
    case ForceMode::Acceleration: p.angularAcceleration += v; break;
    case ForceMode::Impulse: p.torqueImpulse += v; break;
    case ForceMode::VelocityChange: p.deltaAngular += v; break;
    }
}

bool RigidBody::isSleeping() const {
    btRigidBody* b = liveBody(link_);
    return b && !b->isActive();
}

void RigidBody::wakeUp() {
    notePush();
    pending_.value.wake = true;
    if (btRigidBody* b = liveBody(link_)) link_.world->impl_->world.activate(*b);
}

} // namespace eng
