#include "engine/physics/collider.hpp"

#include "engine/physics/rigid_body.hpp"
#include "engine/scene_object.hpp"

namespace eng {

RigidBody* Collider::attachedRigidBody() const {
    for (SceneObject* o = object(); o; o = o->parent())
        if (auto* rb = o->get<RigidBody>()) return rb;
    return nullptr;
}

} // namespace eng
