/*
 * Pays the fixed bonus when an object with the player's tag enters the trigger, ignoring other
 * objects and keeping no record of entries.
 */
#include "game/core/cit.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<cit>("cit");

void cit::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag == tags::Player) addMoney(world(), kBonus);
}

} // namespace game
