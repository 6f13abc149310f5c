/*
 * Keeps the hiring in a preference and shows it by activating the guard's object, at the first
 * frame or on hiring.
 */
#include "game/hazards/penjagaToko.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<penjagaToko>("penjagaToko", {LAPAK_OP(penjagaToko, hire), LAPAK_OP(penjagaToko, showGuard)});

void penjagaToko::onFirstFrame() {
    penjaga = prefs().getFloat(keys::penjaga);
    if (penjaga == 1) showGuard();
}

void penjagaToko::hire() {
    prefs().setFloat(keys::penjaga, 1);
    penjaga = 1;
    showGuard();
}

void penjagaToko::showGuard() {
    if (penjagaTokoPrefab) penjagaTokoPrefab->setActive(true);
}

// Asks the stored preference, not the field, so the answer is right even before the first frame
// has filled the field.
bool penjagaToko::hired() const { return prefs().getFloat(keys::penjaga) == 1; }

} // namespace game
