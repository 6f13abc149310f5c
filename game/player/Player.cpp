/*
 * Gathers the keyboard and mouse axes into one FirstPersonInput per frame and hands it to the
 * FirstPersonMotion step, while Tomboljump asks FirstPersonMotion for a jump directly. The cursor
 * starts locked, and CursorOn and CursorOff switch it afterwards.
 */
#include "game/player/Player.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/player/cursor_state.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Player>(
    "Player", {LAPAK_OP(Player, Tomboljump), LAPAK_OP(Player, CursorOn), LAPAK_OP(Player, CursorOff)});

void Player::onFirstFrame() {
    characterController = object()->get<eng::CharacterController>();
    CursorOff();
}

void Player::onFrame() {
    const eng::Input& keys = input();
    FirstPersonInput in;
    in.forward = keys.axis("Vertical");
    in.sideways = keys.axis("Horizontal");
    in.lookX = keys.axis("Mouse X");
    // Just the vertical look is turned over: an axis value of 3 becomes -3.
    in.lookY = invertLook ? -keys.axis("Mouse Y") : keys.axis("Mouse Y");
    readHeldButtons(keys, in);
    FirstPersonMotion::step(*this, in);
}

void Player::Tomboljump() { FirstPersonMotion::jump(*this); }

void Player::CursorOn() { freeCursor(app()); }

void Player::CursorOff() { lockCursor(app()); }

} // namespace game
