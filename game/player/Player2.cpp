/*
 * Walks from a joystick's two axes and looks with the mouse, sending both through the
 * FirstPersonMotion step each frame. The cursor is locked on the first frame.
 */
#include "game/player/Player2.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/player/cursor_state.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Player2>("Player2", {LAPAK_OP(Player2, Tomboljump)});

void Player2::onFirstFrame() {
    characterController = object()->get<eng::CharacterController>();
    lockCursor(app());
}

void Player2::onFrame() {
    const eng::Input& keys = input();
    FirstPersonInput in;
    // Without a joystick the walking axes keep their FirstPersonInput defaults, while the look and
    // held buttons are still read.
    if (joystick) {
        in.forward = joystick->vertical;
        in.sideways = joystick->horizontal;
    }
    in.lookX = keys.axis("Mouse X");
    in.lookY = invertLook ? -keys.axis("Mouse Y") : keys.axis("Mouse Y");
    readHeldButtons(keys, in);
    FirstPersonMotion::step(*this, in);
}

void Player2::Tomboljump() { FirstPersonMotion::jump(*this); }

} // namespace game
