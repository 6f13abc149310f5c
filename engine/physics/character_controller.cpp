/*
 * Ties a controller to its scene's physics world while it is in the scene, and moves its capsule
 * there at once. A move sweeps from the object's current pose, then writes the result to both the
 * object and the Bullet body. Flags and velocity describe that last move.
 */
#include "engine/physics/character_controller.hpp"

#include "engine/physics/character_motion.hpp"
#include "engine/scene.hpp"

namespace eng {

using namespace physics;

CharacterController::~CharacterController() {
    // Still set only if the scene was not left first, since leaving clears it.
    if (link_.world) link_.world->impl_->removeCharacter(*this);
}

void CharacterController::onEnterScene(Scene& scene) {
    link_.world = &scene.physics();
    link_.world->impl_->addCharacter(*this);
}

void CharacterController::onLeaveScene(Scene&) {
    if (link_.world) link_.world->impl_->removeCharacter(*this);
    link_.world = nullptr;
}

uint32_t CharacterController::move(const Vec3& displacement) {
    SceneObject* obj = object();
    if (!obj) return flags_ = CollidedNone;
    auto* capsule = static_cast<ColliderRecord*>(link_.record);
    if (!link_.world || !capsule || !enabled || !obj->activeInHierarchy()) {
        // A switched-off or hidden controller does not move (teleport the
        // object by its transform instead).
        velocity_ = Vec3(0);
        return flags_ = CollidedNone;
    }
    PhysicsWorld::Impl& w = *link_.world->impl_;
    w.sync();   // sweep against the world as it stands now
    const WorldPose pose = worldPoseOf(*obj);
    const Vec3 offset = pose.rotation * (pose.scale * center);
    const Vec3 start = pose.position + offset;
    MoveResult r = sweepCharacter(w.world, *capsule, *this, start, displacement);
    obj->setPosition(r.center - offset);
    // Identity rotation keeps the capsule upright however the object is turned.
    capsule->object->setWorldTransform(toBt(r.center, Quat(1, 0, 0, 0)));
    w.world.updateSingleAabb(capsule->object.get());
    capsule->lastPose = worldPoseOf(*obj);
    flags_ = r.flags;
    const float dt = obj->scene() ? obj->scene()->time().deltaTime() : 0.0f;
    // Measured from before overlaps are pushed out, so that push counts too: 0.1 travelled in 0.02
    // s gives 5.
    velocity_ = dt > 0 ? (r.center - start) / dt : Vec3(0);
    return flags_;
}

} // namespace eng
