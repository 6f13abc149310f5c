/*
 * Shows the mop button at the first frame if the preference under keys::pel equals 1, or whenever
 * showToolButton is called.
 */
#include "game/store/alatManager.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<alatManager>("alatManager");

void alatManager::onFirstFrame() {
    if (prefs().getFloat(keys::pel) == 1) showToolButton();
}

void alatManager::showToolButton() {
    if (pelBTN) pelBTN->setActive(true);
}

} // namespace game
