#pragma once
// The town: every template and placed object of the game's one scene.
#include "game/town/touch_rigs.hpp"

namespace eng { class Scene; }

namespace game {

/// Builds the whole town into an empty scene.
/// On phones the player carries the touch rig `phoneRig`.
void buildTown(eng::Scene& scene, PhoneRig phoneRig = PhoneRig::FirstPerson);

} // namespace game
