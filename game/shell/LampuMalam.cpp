#include "game/shell/LampuMalam.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/shell/DayAndNightControl.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<LampuMalam>("LampuMalam");

void LampuMalam::onFrame() {
    auto* clock = world().findFirst<DayAndNightControl>();
    if (!lampu || !clock) return;
    const float t = clock->currentTime;
    lampu->setActive(t >= kOnFrom || t <= kOffAt);
}

} // namespace game
