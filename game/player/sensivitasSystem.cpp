/*
 * Each frame one slider value goes unscaled to the first CharacterControl and the first Player
 * found, then to the touch rigs on their own scale; without a slider no look speed is touched.
 */
#include "game/player/sensivitasSystem.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/Player.hpp"
#include "game/player/touch_look_speed.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<sensivitasSystem>("sensivitasSystem");

void sensivitasSystem::onFrame() {
    if (!sensi) return;
    if (auto* phone = world().findFirst<CharacterControl>()) phone->lookSpeed = sensi->value;
    if (auto* desktop = world().findFirst<Player>()) desktop->lookSpeed = sensi->value;
    setTouchLookSpeed(world(), sensi->value);
}

} // namespace game
