#pragma once
// The desktop first-person controller: the keyboard axes walk, the mouse
// looks, Left Shift runs, "Jump" jumps. It also owns the cursor: the rest of
// the game frees and locks it only through CursorOn and CursorOff.
#include "engine/behaviour.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/ref.hpp"
#include "engine/render.hpp"
#include "game/player/first_person_motion.hpp"

namespace game {

class Player : public eng::BehaviourOf<Player> {
public:
    float walkingSpeed = 7.5f;           ///< units per second
    float runningSpeed = 0;              ///< while Left Shift is held; set in the scene
    float jumpSpeed = 8;                 ///< upward speed of a jump
    float gravity = 20;                  ///< downward acceleration in the air
    eng::Ref<eng::Camera> playerCamera;  ///< the camera that tilts (a child of the body)
    float lookSpeed = 2;                 ///< degrees per unit of look input
    float lookXLimit = 45;               ///< largest tilt up or down, degrees
private:
    float movementDirectionY = 0;        ///< last frame's vertical speed
    eng::Ref<eng::CharacterController> characterController;
    eng::Vec3 moveDirection{0, 0, 0};    ///< current velocity
    float rotationX = 0;                 ///< current camera tilt, degrees
public:
    bool canMove = true;                 ///< movement and look input are accepted
    bool invertLook = false;             ///< the mouse's up and down look is turned over (a player's comfort)

    void onFirstFrame() override;
    void onFrame() override;

    /// The on-screen jump button.
    void Tomboljump();
    /// Frees the cursor and shows it.
    void CursorOn();
    /// Locks the cursor at the centre of the screen and hides it.
    void CursorOff();

private:
    friend struct FirstPersonMotion;
};

} // namespace game
