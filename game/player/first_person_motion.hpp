#pragma once
// The one frame step shared by the three first-person controllers (Player,
// Player2, CharacterControl). They differ only in where the movement and look
// inputs come from; the order of the step is the same for all.
#include "engine/behaviour.hpp"
#include "engine/input.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render.hpp"
#include "engine/scene_object.hpp"
#include "engine/time.hpp"

namespace game {

/// One frame of steering: movement axes (-1..1), look input (mouse units or
/// dragged pixels, not scaled by frame time), and the two held buttons.
struct FirstPersonInput {
    float forward = 0;
    float sideways = 0;
    float lookX = 0;
    float lookY = 0;
    bool run = false;
    bool jump = false;
};

/// The desktop buttons that every controller reads: Left Shift runs, "Jump" jumps.
inline void readHeldButtons(const eng::Input& input, FirstPersonInput& in) {
    in.run = input.held(eng::Key::LeftShift);
    in.jump = input.button("Jump");
}

/// Runs one frame of a controller `c` (its fields by name). The order is the
/// game's: last frame's vertical speed is carried over, so it keeps its value
/// on the ground and gravity only acts in the air; a held jump jumps again on
/// every landing; the look turn is a number of degrees per unit of input.
template <class Controller>
void stepFirstPerson(Controller& c, const FirstPersonInput& in) {
    eng::SceneObject& body = *c.object();
    const float dt = c.time().deltaTime();
    const bool grounded = c.characterController && c.characterController->isGrounded();

    const eng::Vec3 forward = body.forward();
    const eng::Vec3 right = body.right();
    const float speed = in.run ? c.runningSpeed : c.walkingSpeed;
    const float ahead = c.canMove ? speed * in.forward : 0.0f;
    const float side = c.canMove ? speed * in.sideways : 0.0f;

    c.movementDirectionY = c.moveDirection.y;
    c.moveDirection = forward * ahead + right * side;
    c.moveDirection.y = (in.jump && c.canMove && grounded) ? c.jumpSpeed : c.movementDirectionY;
    if (!grounded) c.moveDirection.y -= c.gravity * dt;

    if (c.characterController) c.characterController->move(c.moveDirection * dt);

    if (c.canMove) {
        c.rotationX -= in.lookY * c.lookSpeed;
        if (c.rotationX < -c.lookXLimit) c.rotationX = -c.lookXLimit;
        if (c.rotationX > c.lookXLimit) c.rotationX = c.lookXLimit;
        if (c.playerCamera) c.playerCamera->object()->setLocalEulerAngles({c.rotationX, 0, 0});
        body.rotate({0, in.lookX * c.lookSpeed, 0});
    }
}

/// The on-screen jump button: jumps from the ground, else keeps last frame's
/// vertical speed. The next frame carries the result over.
template <class Controller>
void jumpFromButton(Controller& c) {
    const bool grounded = c.characterController && c.characterController->isGrounded();
    c.moveDirection.y = (c.canMove && grounded) ? c.jumpSpeed : c.movementDirectionY;
}

} // namespace game
