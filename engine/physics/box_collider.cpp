/*
 * Ties a box's registration with the physics world to its time in a scene.
 */
#include "engine/physics/box_collider.hpp"

#include "engine/physics/bullet_world.hpp"
#include "engine/scene.hpp"

namespace eng {

BoxCollider::~BoxCollider() {
    if (link_.world) link_.world->impl_->removeCollider(*this);
}

void BoxCollider::onEnterScene(Scene& scene) {
    link_.world = &scene.physics();
    link_.world->impl_->addCollider(*this);
}

void BoxCollider::onLeaveScene(Scene&) {
    if (link_.world) link_.world->impl_->removeCollider(*this);
    // Null here keeps the destructor from removing the collider a second time.
    link_.world = nullptr;
}

} // namespace eng
