/*
 * Turns one look speed into the gains of two kinds of touch rig and writes them to every rig in
 * the scene, hidden ones included.
 */
#include "game/player/touch_look_speed.hpp"

#include "engine/scene.hpp"
#include "game/player/PlayerController.hpp"
#include "game/player/PlayerMovement.hpp"

namespace game {

// Linear through zero: a look speed of 2 gives 6, and 3 gives 6 * 3 / 2 = 9.
float touchSensitivityFor(float lookSpeed) { return kTouchSensitivityAtDefault * lookSpeed / kDefaultLookSpeed; }

float moverLookGainFor(float lookSpeed) { return PlayerMovement::kLookGain * lookSpeed / kDefaultLookSpeed; }

bool setTouchLookSpeed(eng::Scene& scene, float lookSpeed) {
    bool found = false;
    for (auto* c : scene.findAll<PlayerController>(true)) {
        c->cameraSensitivity = touchSensitivityFor(lookSpeed);
        found = true;
    }
    for (auto* m : scene.findAll<PlayerMovement>(true)) {
        m->lookGain = moverLookGainFor(lookSpeed);
        found = true;
    }
    return found;
}

} // namespace game
