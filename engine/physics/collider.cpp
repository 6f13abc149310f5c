/*
 * Looks up a collider's rigid body and queues changed colliders for syncing.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/bullet_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene_object.hpp"

namespace eng {

RigidBody* Collider::attachedRigidBody() const {
    for (SceneObject* o = object(); o; o = o->parent())
        if (auto* rb = o->get<RigidBody>()) return rb;
    return nullptr;
}

void Collider::onSettingChanged() {
    // A null record means unregistered, so nothing is queued; repeated changes queue it again.
    if (link_.record) link_.world->impl_->collidersToVisit.push_back(static_cast<physics::ColliderRecord*>(link_.record));
}

} // namespace eng
