#include "game/shell/Stats.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/shell/DayAndNightControl.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Stats>("Stats");

// The copies are taken once: the labels show the day the game started on.
void Stats::onFirstFrame() {
    if (auto* clock = world().findFirst<DayAndNightControl>()) {
        day = clock->currentDay;
        cycle = clock->dayState;
    }
}

void Stats::onFrame() {
    if (dayTXT) dayTXT->text = "Hari : " + std::to_string(day);
    if (cycleTXT) cycleTXT->text = "Cuaca : " + cycle;
}

} // namespace game
