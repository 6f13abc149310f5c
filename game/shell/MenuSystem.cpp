#include "game/shell/MenuSystem.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<MenuSystem>("MenuSystem");

void MenuSystem::onFirstFrame() {}

void MenuSystem::onFrame() { tickPriceChange(); }

void MenuSystem::tickPriceChange() {
    waktuGantiHarga -= time().deltaTime();
    if (waktuGantiHarga <= 0) {
        GantiHarga = true;
        waktuGantiHarga = 200;
    }
}

} // namespace game
