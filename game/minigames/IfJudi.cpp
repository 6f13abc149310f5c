/*
 * Retags its own object on contact with the gambling zone, at once on entering and after a wait on
 * leaving.
 */
#include "game/minigames/IfJudi.hpp"

#include "engine/operations.hpp"
#include "engine/scene_object.hpp"
#include "game/core/tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<IfJudi>("IfJudi");

void IfJudi::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag == tags::judi) object()->tag = tags::lagiJudi;
}

void IfJudi::onTriggerLeave(eng::SceneObject& other) {
    if (other.tag == tags::judi) startSequence(untagLater());
}

eng::Sequence IfJudi::untagLater() {
    // Leave at 0 seconds and return at 5, and the tag still goes at 15.
    co_await eng::waitSeconds(kUntagSeconds);
    object()->tag = tags::Untagged;
}

} // namespace game
