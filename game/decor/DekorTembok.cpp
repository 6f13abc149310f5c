/*
 * Entering or leaving a trigger contact with an object tagged as a wall switches one rigid body
 * between kinematic and simulated.
 */
#include "game/decor/DekorTembok.hpp"

#include "engine/operations.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene_object.hpp"
#include "game/core/tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<DekorTembok>("DekorTembok");

void DekorTembok::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag != tags::tembok) return;
    if (auto* rb = body()) rb->isKinematic = true;
}

void DekorTembok::onTriggerLeave(eng::SceneObject& other) {
    if (other.tag != tags::tembok) return;
    if (auto* rb = body()) rb->isKinematic = false;
}

// Climbs from its own object through the parents and stops at the first body; null when there is
// none, which both callers check.
eng::RigidBody* DekorTembok::body() const {
    for (eng::SceneObject* o = object(); o; o = o->parent())
        if (auto* rb = o->get<eng::RigidBody>()) return rb;
    return nullptr;
}

} // namespace game
