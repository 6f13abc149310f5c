/*
 * Sets the stone's active state anew each frame: off while the clock's phase counts as night, on
 * otherwise, even without a clock.
 */
#include "game/shell/batuMistis.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/shell/DayAndNightControl.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<batuMistis>("batuMistis");

void batuMistis::onFrame() {
    if (!batuMisstis) return;
    auto* clock = world().findFirst<DayAndNightControl>();
    batuMisstis->setActive(!(clock && phases::isNight(clock->dayState)));
}

} // namespace game
