// Temporary: compiling placeholders while the Bullet world is built.
#include "engine/physics/box_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"

namespace eng {

// Holds just the gravity setting and a count of steps. It is complete before the constructor and
// destructor below, which create and delete it through a unique_ptr.
struct PhysicsWorld::Impl { Vec3 gravity{0, -9.81f, 0}; int64_t steps = 0; };

// For a collider on a child of a body, this is the body's object and not the child that was hit.
SceneObject* RaycastHit::bodyObject() const { return rigidBody ? rigidBody->object() : object; }

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
// The duration is ignored: each call adds one to stepCount, whatever time it stands for.
void PhysicsWorld::step(float) { ++impl_->steps; }
std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3&, const Vec3&, float, uint32_t) { return std::nullopt; }
Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::setGravity(const Vec3& g) { impl_->gravity = g; }
uint32_t PhysicsWorld::layerMask(const std::vector<std::string>& names) const {
    uint32_t m = 0;
    // Bits are joined with OR, so a repeated name changes nothing and an empty list gives 0.
    for (auto& n : names) m |= layerBit(scene_.layerByName(n));
    return m;
}
int64_t PhysicsWorld::stepCount() const { return impl_->steps; }
size_t PhysicsWorld::touchingPairs() const { return 0; }

RigidBody* Collider::attachedRigidBody() const {
    // The search starts at the collider's own object, so a body there wins over one on a parent,
    // and the nearest parent wins over those above it.
    for (SceneObject* o = object(); o; o = o->parent())
        if (auto* rb = o->get<RigidBody>()) return rb;
    return nullptr;
}

BoxCollider::~BoxCollider() = default;
void BoxCollider::onEnterScene(Scene&) {}
void BoxCollider::onLeaveScene(Scene&) {}

RigidBody::~RigidBody() = default;
Vec3 RigidBody::velocity() const { return pending_.velocity; }
void RigidBody::setVelocity(const Vec3& v) { pending_.velocity = v; }
Vec3 RigidBody::angularVelocity() const { return pending_.angular; }
void RigidBody::setAngularVelocity(const Vec3& w) { pending_.angular = w; }
void RigidBody::addForce(const Vec3&, ForceMode) {}
void RigidBody::addTorque(const Vec3&, ForceMode) {}
bool RigidBody::isSleeping() const { return false; }
void RigidBody::wakeUp() {}
void RigidBody::onEnterScene(Scene&) {}
void RigidBody::onLeaveScene(Scene&) {}

CharacterController::~CharacterController() = default;
uint32_t CharacterController::move(const Vec3& d) {
    // Adds the whole displacement with no collision test: from (1, 0, 0), a move of (0, 0, 2) ends
    // at (1, 0, 2). The flags are returned as they were.
    if (object()) object()->setPosition(object()->position() + d);
    return flags_;
}
void CharacterController::onEnterScene(Scene&) {}
void CharacterController::onLeaveScene(Scene&) {}

} // namespace eng
