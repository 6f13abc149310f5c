#pragma once
// The one frame step shared by the three first-person controllers (Player,
// Player2, CharacterControl). They differ only in where the movement and look
// inputs come from; the order of the step is the same for all. Each controller
// lets FirstPersonMotion reach its private state.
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

/// The buttons that every controller reads: Left Shift runs, "Jump" jumps.
inline void readHeldButtons(const eng::Input& input, FirstPersonInput& in) {
    in.run = input.held(eng::Key::LeftShift);
    in.jump = input.button("Jump");
}

struct FirstPersonMotion {
    /// One frame of controller `c`. Last frame's vertical speed is carried
    /// over, so it keeps its value on the ground and gravity only acts in the
    /// air; a held jump jumps again on every landing; the look turn is a
    /// number of degrees per unit of input, not scaled by frame time.
    template <class Controller>
    static void step(Controller& c, const FirstPersonInput& in) {
        eng::SceneObject& body = *c.object();
        const float dt = c.time().deltaTime();
        const bool grounded = onGround(c);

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
            tilt(c, c.rotationX - in.lookY * c.lookSpeed);
            body.rotate({0, in.lookX * c.lookSpeed, 0});
        }
    }

    /// The on-screen jump button: jumps from the ground, else keeps last
    /// frame's vertical speed. The next frame carries the result over.
    template <class Controller>
    static void jump(Controller& c) {
        c.moveDirection.y = (c.canMove && onGround(c)) ? c.jumpSpeed : c.movementDirectionY;
    }

    /// Faces the body along `yaw` and tilts the camera to `pitch` degrees
    /// (within the look limit), as if the player had looked there.
    template <class Controller>
    static void aim(Controller& c, float yaw, float pitch) {
        c.object()->setEulerAngles({0, yaw, 0});
        tilt(c, pitch);
    }

    template <class Controller>
    static float pitch(const Controller& c) { return c.rotationX; }

    template <class Controller>
    static bool onGround(const Controller& c) {
        return c.characterController && c.characterController->isGrounded();
    }

private:
    template <class Controller>
    static void tilt(Controller& c, float degrees) {
        if (degrees < -c.lookXLimit) degrees = -c.lookXLimit;
        if (degrees > c.lookXLimit) degrees = c.lookXLimit;
        c.rotationX = degrees;
        if (c.playerCamera) c.playerCamera->object()->setLocalEulerAngles({c.rotationX, 0, 0});
    }
};

} // namespace game
