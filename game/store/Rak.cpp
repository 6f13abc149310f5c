/*
 * Keeps the shelf enlisted while it exists and lets its look follow its id.
 */
#include "game/store/Rak.hpp"

#include "engine/operations.hpp"
#include "game/core/look_by_id.hpp"
#include "game/store/SaveSystem.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Rak>("Rak");

void Rak::onCreate() { enlist(this); }

void Rak::onFrame() {
    // The upper bound is kKinds - 1, so "10" is the last id with a look.
    showLookOnChange(shownLook_, *this, rakOBJ, name, [](std::string_view id) { return idInRange(id, 0, kKinds - 1); });
}

void Rak::onDestroy() { delist(this); }

} // namespace game
