#include "game/shell/BukaTutupScript.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<BukaTutupScript>(
    "BukaTutupScript", {LAPAK_OP(BukaTutupScript, klikBukaToko), LAPAK_OP(BukaTutupScript, klikTutupoko)});

// Closed at every start, whatever the last run left; the banner stays as the
// scene has it until a button is pressed.
void BukaTutupScript::onFirstFrame() {
    prefs().setFloat(keys::toko, 0);
    offerButtons(false);
}

void BukaTutupScript::klikBukaToko() {
    prefs().setFloat(keys::toko, 1);
    if (bannerTokoClosed) bannerTokoClosed->setActive(false);
    offerButtons(true);
}

void BukaTutupScript::klikTutupoko() {
    prefs().setFloat(keys::toko, 0);
    if (bannerTokoClosed) bannerTokoClosed->setActive(true);
    offerButtons(false);
}

void BukaTutupScript::offerButtons(bool open) {
    if (tombolBuka) tombolBuka->setActive(!open);
    if (tombolTutup) tombolTutup->setActive(open);
}

} // namespace game
