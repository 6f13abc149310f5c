/*
 * Moves a rigid body by splitting the work between two clocks. The frame callback reads input,
 * turns the view and stores a wanted velocity and a jump request; the physics step eases toward
 * that velocity and writes it to the body. _jumping links the two: set when a jump is spent,
 * cleared by the next contact.
 */
#include "game/player/PlayerMovement.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/input.hpp"
#include "engine/operations.hpp"
#include "engine/scene.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<PlayerMovement>("PlayerMovement");

void PlayerMovement::onCreate() {
    // The physics step is left to the rig that carries this mover: setting it
    // here would change every other body of the game.
    _rigidbody = object()->get<eng::RigidBody>();
}

void PlayerMovement::onFirstFrame() {
    if (PlayerMesh) PlayerMesh->setActive(false);
    if (CameraAlok) CameraAlok->setActive(true);
}

void PlayerMovement::onFrame() {
    _mouseLookX += input().axis("X") * lookGain;
    _mouseLookY += input().axis("Y") * lookGain;
    _mouseLookY = std::remainder(_mouseLookY, 360.0f);   // into -180..180
    // A pitch of 88 plus a turn of 4 gives 92 and is held at 90.
    _mouseLookY = std::clamp(_mouseLookY, -90.0f, 90.0f);
    if (cameraTarget) cameraTarget->setLocalEulerAngles({0, _mouseLookX, 0});
    if (CameraAlok) CameraAlok->setLocalEulerAngles({-_mouseLookY, 0, 0});

    if (cameraTarget) {
        eng::Vec3 ahead = cameraTarget->forward();
        ahead.y = 0;
        // Guards the normalize against a near-zero vector; the previous target then stays in
        // force.
        if (glm::dot(ahead, ahead) > 1e-12f) {
            const eng::Quat facing = eng::lookRotation(glm::normalize(ahead));
            _targetMovement = facing * eng::Vec3(input().axis("Horizontal") * speed, 0, input().axis("Vertical") * speed);
        }
    }
    // Latched until a physics step spends it, so a press on a frame without a step is not lost.
    if (input().buttonPressed("Jump") && !_jumping) _jumpThisFrame = true;
}

void PlayerMovement::onPhysicsStep() {
    // At a speed of 5 and a step of 1/60, each step closes about 8 percent of the remaining gap.
    _movement = glm::mix(_movement, _targetMovement, time().fixedDeltaTime() * speed);
    if (!_rigidbody) return;
    float vertical = _rigidbody->velocity().y;
    if (_jumpThisFrame) {
        vertical = kJumpSpeed;
        _jumpThisFrame = false;
        _jumping = true;
    }
    _rigidbody->setVelocity({_movement.x, vertical, _movement.z});
}

void PlayerMovement::onContactBegin(eng::SceneObject&) { _jumping = false; }

float PlayerMovement::horizontalSpeed(const eng::RigidBody& body) {
    eng::Vec3 v = body.velocity();
    v.y = 0;
    return glm::length(v);
}

float PlayerMovement::angleFromAbove(const eng::Vec3& a, const eng::Vec3& b) {
    constexpr float pi = std::numbers::pi_v<float>;
    // The raw difference can leave the range: 3 minus -3 gives 6, which the loops bring to about
    // -0.28.
    float angle = std::atan2(a.z, a.x) - std::atan2(b.z, b.x);
    while (angle <= -pi) angle += 2 * pi;
    while (angle > pi) angle -= 2 * pi;
    return angle;
}

} // namespace game
