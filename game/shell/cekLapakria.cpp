/*
 * Turns trigger events into a lasting flag that other behaviours can read at any time; objects
 * without the floor tag leave it unchanged.
 */
#include "game/shell/cekLapakria.hpp"

#include "engine/operations.hpp"
#include "engine/scene_object.hpp"
#include "game/core/tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<cekLapakria>("cekLapakria");

void cekLapakria::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag == tags::lantai) diLapakria = true;
}

void cekLapakria::onTriggerLeave(eng::SceneObject& other) {
    if (other.tag == tags::lantai) diLapakria = false;
}

} // namespace game
