/*
 * Switches the broom's object, icon and sound together. The key and both operations end in the
 * same private step, which also records the state.
 */
#include "game/hazards/sapuScript.hpp"

#include "engine/audio.hpp"
#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/player/PlayerRayCast.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<sapuScript>("sapuScript", {LAPAK_OP(sapuScript, SapuOn), LAPAK_OP(sapuScript, SapuOff)});

void sapuScript::onAfterFrame() {
    if (!input().pressed(eng::Key::LeftControl) || prefs().getFloat(keys::pel) != 1) return;
    const auto* hand = world().findFirst<PlayerRayCast>();
    // Without a hand in the scene, the broom takes the press.
    if (hand && hand->leftControlIsHands()) return;
    SapuOn();
}

void sapuScript::SapuOn() { show(!pegangSapu); }

void sapuScript::SapuOff() { show(false); }

void sapuScript::show(bool out) {
    if (sapu) sapu->setActive(out);
    if (img) img->color = out ? kOutColour : kAwayColour;
    if (auto* sound = object()->get<eng::AudioSource>()) {
        if (out) sound->play();
        else sound->stop();
    }
    // Recorded even when the object, icon or sound is missing, so the next toggle still goes the
    // other way.
    pegangSapu = out;
}

} // namespace game
