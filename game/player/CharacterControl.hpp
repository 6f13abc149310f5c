#pragma once
// The phone's first-person controller: two axes written every frame by the
// touch input layer on the same object move and look. It leaves the cursor alone.
#include "engine/behaviour.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/ref.hpp"
#include "engine/render.hpp"
#include "game/player/first_person_motion.hpp"

namespace game {

class CharacterControl : public eng::BehaviourOf<CharacterControl> {
public:
    float walkingSpeed = 7.5f;
    float runningSpeed = 11.5f;
    float gravity = 20;
    eng::Ref<eng::Camera> playerCamera;
    float lookSpeed = 2;
    float lookXLimit = 45;
    float jumpSpeed = 8;
private:
    float movementDirectionY = 0;
public:
    eng::Vec2 RunAxis{0, 0};    ///< movement stick: x right, y forward, length at most 1
    eng::Vec2 LookAxis{0, 0};   ///< pixels dragged across the look area since last frame, y up
private:
    eng::Ref<eng::CharacterController> characterController;
    eng::Vec3 moveDirection{0, 0, 0};
    float rotationX = 0;
public:
    bool canMove = true;

    void onFirstFrame() override;
    void onFrame() override;

    /// The on-screen jump button.
    void Tomboljump();

private:
    friend struct FirstPersonMotion;
};

} // namespace game
