#pragma once
// A rigid-body mover: the touch layer's look axes "X" and "Y" turn a yaw
// pivot and a pitch camera, the keyboard axes walk along the ground in the
// direction the camera faces, with smoothing, and "Jump" gives one jump per landing.
#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class PlayerMovement : public eng::BehaviourOf<PlayerMovement> {
public:
    eng::Ref<eng::SceneObject> cameraTarget;   ///< the yaw pivot: its forward is the walking reference
    float _mouseLookX = 0;                     ///< yaw in degrees, unbounded
    float _mouseLookY = 0;                     ///< pitch in degrees, -90..90
    eng::Ref<eng::SceneObject> CameraAlok;     ///< the pitched camera, shown at the first frame
    eng::Ref<eng::SceneObject> PlayerMesh;     ///< the body model, hidden at the first frame
    float speed = 5;                           ///< walking speed and smoothing rate
    eng::Vec3 _targetMovement{0, 0, 0};
    eng::Vec3 _movement{0, 0, 0};
    bool _jumpThisFrame = false;
    bool _jumping = false;
    eng::Ref<eng::RigidBody> _rigidbody;
    /// Degrees turned per unit of look axis: kLookGain, unless the settings' look speed says otherwise.
    float lookGain = kLookGain;

    /// Degrees turned per unit of look axis, at the settings' default look speed.
    static constexpr float kLookGain = 4;
    static constexpr float kJumpSpeed = 6;
    /// The physics step this mover is tuned for; its rig carries it.
    static constexpr float kPhysicsStep = 1.0f / 60.0f;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onContactBegin(eng::SceneObject& other) override;

    /// The length of a body's velocity with its vertical part set to 0.
    static float horizontalSpeed(const eng::RigidBody& body);
    /// The signed angle from above between two directions, in radians, in (-pi, pi].
    static float angleFromAbove(const eng::Vec3& a, const eng::Vec3& b);
};

} // namespace game
