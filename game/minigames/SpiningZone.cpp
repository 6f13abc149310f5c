/*
 * Passes the player's entering and leaving of the trigger volume on to the wheel through its
 * diZona flag; other objects, or an unset roda, change nothing.
 */
#include "game/minigames/SpiningZone.hpp"

#include "engine/operations.hpp"
#include "engine/scene_object.hpp"
#include "game/core/tags.hpp"
#include "game/minigames/SpiningManager.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<SpiningZone>("SpiningZone");

void SpiningZone::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag == tags::Player && roda) roda->diZona = true;
}

void SpiningZone::onTriggerLeave(eng::SceneObject& other) {
    if (other.tag == tags::Player && roda) roda->diZona = false;
}

} // namespace game
