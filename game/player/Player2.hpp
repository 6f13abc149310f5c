#pragma once
// The first-person controller steered by an on-screen joystick; the mouse
// axes look. Nothing else in the game addresses it.
#include "engine/behaviour.hpp"
#include "engine/joystick.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/ref.hpp"
#include "engine/render.hpp"
#include "game/player/first_person_motion.hpp"

namespace game {

class Player2 : public eng::BehaviourOf<Player2> {
public:
    eng::Ref<eng::Joystick> joystick;    ///< the on-screen stick, wired in the scene
    float walkingSpeed = 7.5f;
    float runningSpeed = 11.5f;
    float jumpSpeed = 8;
    float gravity = 20;
    eng::Ref<eng::Camera> playerCamera;
    float lookSpeed = 2;
    float lookXLimit = 45;
private:
    float movementDirectionY = 0;
    eng::Ref<eng::CharacterController> characterController;
    eng::Vec3 moveDirection{0, 0, 0};
    float rotationX = 0;
public:
    bool canMove = true;
    bool invertLook = false;   ///< the mouse's up and down look is turned over (a player's comfort)

    void onFirstFrame() override;
    void onFrame() override;

    /// The on-screen jump button.
    void Tomboljump();

private:
    friend struct FirstPersonMotion;
};

} // namespace game
