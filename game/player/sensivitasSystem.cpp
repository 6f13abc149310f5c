#include "game/player/sensivitasSystem.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/Player.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<sensivitasSystem>("sensivitasSystem");

void sensivitasSystem::onFrame() {
    if (!sensi) return;
    if (auto* phone = world().findFirst<CharacterControl>()) phone->lookSpeed = sensi->value;
    if (auto* desktop = world().findFirst<Player>()) desktop->lookSpeed = sensi->value;
}

} // namespace game
