/*
 * Adds up frame time while a Player exists and calls SavePC once the interval is reached, unless
 * the preference forbids it.
 */
#include "game/store/AutoSave.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/player/Player.hpp"
#include "game/store/SaveSystem.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<AutoSave>("AutoSave");

void AutoSave::onFrame() {
    if (!world().findFirst<Player>()) return;   // on the menu: nothing is being built
    elapsed += time().deltaTime();
    if (elapsed < interval) return;
    // Reset before the preference check, so with saving switched off the count still starts over
    // after each interval.
    elapsed = 0;
    if (prefs().getFloat(keys::autoSave, 1) == 0) return;
    if (auto* store = world().findFirst<SaveSystem>()) store->SavePC();
}

} // namespace game
