/*
 * Copies the stored move and look axes into a FirstPersonInput each frame, adds the held buttons
 * and hands it to the FirstPersonMotion step. Jumping goes through FirstPersonMotion too, outside
 * the frame step.
 */
#include "game/player/CharacterControl.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<CharacterControl>("CharacterControl", {LAPAK_OP(CharacterControl, Tomboljump)});

void CharacterControl::onFirstFrame() { characterController = object()->get<eng::CharacterController>(); }

void CharacterControl::onFrame() {
    FirstPersonInput in;
    in.forward = RunAxis.y;
    in.sideways = RunAxis.x;
    in.lookX = LookAxis.x;
    in.lookY = LookAxis.y;
    readHeldButtons(input(), in);
    FirstPersonMotion::step(*this, in);
}

void CharacterControl::Tomboljump() { FirstPersonMotion::jump(*this); }

} // namespace game
