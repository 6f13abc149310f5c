#pragma once
// The touch camera controller: a finger landing on the left half of the
// screen steers the walk like a floating stick, a finger on the right half
// turns the view; the camera sits in the head or behind the body on a pole
// that shortens when something is in the way.
#include <cstdint>

#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "game/player/PlayerControlMode.hpp"

namespace game {

class PlayerController : public eng::BehaviourOf<PlayerController> {
public:
    /// The single instance; it expires with its object, so the next scene's
    /// controller never mistakes a dead one for itself.
    static eng::Ref<PlayerController> instance;

    PlayerControlMode mode = PlayerControlMode::FirstPerson;
    eng::Ref<eng::CharacterController> characterController;
    eng::Ref<eng::SceneObject> fpCameraTransform;   ///< pitched in first person
    eng::Ref<eng::SceneObject> cameraPole;          ///< pitched in third person
    eng::Ref<eng::SceneObject> tpCameraTransform;   ///< a child of the pole, behind the body
    eng::Ref<eng::SceneObject> graphics;            ///< the visible body model
    float cameraSensitivity = 0;
    float moveSpeed = 0;
    /// In the scene: a divisor of the screen height; from the first frame on,
    /// the squared dead-zone radius in pixels.
    float moveInputDeadZone = 0;
    uint32_t cameraObstacleLayers = 0;
    float maxCameraDistance = 0;
    bool isMoving = false;
    int32_t leftFingerId = -1;
    int32_t rightFingerId = -1;
    float halfScreenWidth = 0;
    eng::Vec2 lookInput{0, 0};
    float cameraPitch = 0;
    eng::Vec2 moveTouchStartPosition{0, 0};
    eng::Vec2 moveInput{0, 0};

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;

    /// Forgets both fingers (for a button, or when a page takes over the screen).
    void ResetInput();

    /// The squared dead-zone radius of a screen `screenHeight` pixels high and
    /// a scene divisor; a divisor of 0 or less means no dead zone.
    static float deadZoneSquared(float screenHeight, float divisor);

private:
    void readTouches();
    void lookAround();
    void walk();
};

} // namespace game
