/*
 * Treats the stretch from kOnFrom round to kOffAt as night and sets the lamp group to match each
 * frame, while the callback hears only changes.
 */
#include "game/shell/LampuMalam.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/shell/DayAndNightControl.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<LampuMalam>("LampuMalam");

void LampuMalam::onFrame() {
    auto* clock = world().findFirst<DayAndNightControl>();
    if (!clock) return;
    const float t = clock->currentTime;
    // Night wraps past midnight, hence the or: 0.80 and 0.10 are night, 0.50 is not.
    const bool night = t >= kOnFrom || t <= kOffAt;
    if (lampu) lampu->setActive(night);
    // The initial -1 matches neither 0 nor 1, so the first check reports too.
    if (nyalakan && lit_ != static_cast<int>(night)) nyalakan(night);
    lit_ = night;
}

} // namespace game
