/*
 * Turns touches into camera pitch, body yaw and character movement. Each frame readTouches first
 * updates the finger ids and the two input vectors, then lookAround and walk use them, each only
 * while its finger id is not -1. The physics step separately places the third-person camera along
 * the pole's line of sight.
 */
#include "game/player/PlayerController.hpp"

#include <algorithm>
#include <cmath>

#include "engine/input.hpp"
#include "engine/operations.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<PlayerController>("PlayerController", {LAPAK_OP(PlayerController, ResetInput)});

eng::Ref<PlayerController> PlayerController::instance;

void PlayerController::onCreate() {
    if (!instance) instance = this;
    else if (instance.get() != this) world().destroy(object());
}

float PlayerController::deadZoneSquared(float screenHeight, float divisor) {
    // Also keeps the division from meeting zero. With a height of 1080 and a divisor of 10 the
    // radius is 108 and the result 11664.
    if (!(divisor > 0)) return 0;
    const float radius = screenHeight / divisor;
    return radius * radius;
}

void PlayerController::onFirstFrame() {
    leftFingerId = rightFingerId = -1;
    const eng::Vec2 screen = input().screenSize();
    halfScreenWidth = std::floor(screen.x / 2);
    // The field is overwritten with its own result, so this must run once only: a second pass
    // would take the squared radius for a divisor.
    moveInputDeadZone = deadZoneSquared(screen.y, moveInputDeadZone);
    if (mode == PlayerControlMode::ThirdPerson) {
        if (cameraPole) cameraPitch = cameraPole->localEulerAngles().x;
        if (tpCameraTransform) maxCameraDistance = tpCameraTransform->localPosition().z;
    }
}

void PlayerController::onFrame() {
    readTouches();
    if (rightFingerId != -1) lookAround();
    if (leftFingerId != -1) walk();
}

void PlayerController::readTouches() {
    const float dt = time().deltaTime();
    for (const eng::Touch& t : input().touches()) {
        switch (t.phase) {
            case eng::TouchPhase::Began:
                // A second finger on the same half is ignored until the first one lifts.
                if (t.position.x < halfScreenWidth && leftFingerId == -1) {
                    leftFingerId = t.fingerId;
                    moveTouchStartPosition = t.position;
                } else if (t.position.x > halfScreenWidth && rightFingerId == -1) {
                    rightFingerId = t.fingerId;
                }
                break;
            case eng::TouchPhase::Moved:
                if (t.fingerId == rightFingerId) lookInput = t.deltaPosition * cameraSensitivity * dt;
                else if (t.fingerId == leftFingerId) moveInput = t.position - moveTouchStartPosition;
                break;
            case eng::TouchPhase::Stationary:
                // lookAround runs on every frame the finger is down, so without this a resting
                // finger would go on turning the view by its last delta.
                if (t.fingerId == rightFingerId) lookInput = {0, 0};
                break;
            case eng::TouchPhase::Ended:
            case eng::TouchPhase::Canceled:
                if (t.fingerId == leftFingerId) {
                    leftFingerId = -1;
                    isMoving = false;
                } else if (t.fingerId == rightFingerId) {
                    rightFingerId = -1;
                }
                break;
        }
    }
}

void PlayerController::lookAround() {
    cameraPitch = std::clamp(cameraPitch - lookInput.y, -90.0f, 90.0f);
    const bool third = mode == PlayerControlMode::ThirdPerson;
    if (auto& pitched = third ? cameraPole : fpCameraTransform) pitched->setLocalEulerAngles({cameraPitch, 0, 0});
    // The body model keeps its heading while the player turns about it.
    if (third && !isMoving && graphics) graphics->rotate({0, -lookInput.x, 0});
    // The model is a passenger of this turn, which is why it was rotated by the opposite amount
    // just before.
    object()->rotate({0, lookInput.x, 0});
}

void PlayerController::walk() {
    // Both sides are squared, which saves a root. Because equality also returns, a zero vector
    // never reaches the normalize below, even with no dead zone.
    if (glm::dot(moveInput, moveInput) <= moveInputDeadZone) {
        isMoving = false;
        return;
    }
    if (!isMoving) {
        // Undoes the counter-turns gathered while standing, so the model faces the walking
        // direction again; done only on the step from rest to motion.
        if (graphics) graphics->setLocalRotation(eng::Quat(1, 0, 0, 0));
        isMoving = true;
    }
    // Normalizing drops the drag's length: any drag past the dead zone walks at full moveSpeed.
    const eng::Vec2 step = glm::normalize(moveInput) * moveSpeed * time().deltaTime();
    if (characterController) characterController->move(object()->right() * step.x + object()->forward() * step.y);
}

void PlayerController::onPhysicsStep() {
    if (mode != PlayerControlMode::ThirdPerson || !cameraPole || !tpCameraTransform) return;
    const eng::Vec3 from = cameraPole->position(), to = tpCameraTransform->position();
    const eng::Vec3 toward = to - from;
    // A camera sitting on the pole has no direction to look along.
    if (glm::dot(toward, toward) > 1e-10f)
        if (auto hit = world().physics().raycast(from, glm::normalize(toward), std::abs(maxCameraDistance), cameraObstacleLayers)) {
            tpCameraTransform->setPosition(hit->point);
            return;
        }
    // Nothing in the way: back to the resting offset. The ray spans that full distance, not the
    // shortened one, so the camera returns only once the whole way is clear.
    tpCameraTransform->setLocalPosition({0, 0, maxCameraDistance});
}

void PlayerController::ResetInput() {
    leftFingerId = rightFingerId = -1;
    isMoving = false;
}

} // namespace game
