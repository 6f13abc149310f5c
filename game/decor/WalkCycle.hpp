#pragma once
// The walk of a person made of parts: arms and legs swing with the speed the
// object moves at (measured from its position, so any walker, steered or
// not, is animated), an idle pose with a slow breath when it stands, and the
// body turns smoothly towards where the object faces. At its creation it
// dresses the person in colours of skin, hair, shirt and trousers that follow
// from the seed of the random source (no draw is taken: the game's own draws
// stay as they are). A person far from the main camera is posed every fourth
// frame with the time of the four, and its speed is measured then over the
// four (the limbs carry no colliders, so nothing but the look depends on
// them, and far away the steps cannot be told apart); between its poses
// its per-frame step rests.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/render.hpp"

namespace game {

class WalkCycle : public eng::BehaviourOf<WalkCycle> {
public:
    eng::Ref<eng::SceneObject> body;                   ///< the turning figure under the object
    eng::Ref<eng::SceneObject> leftArm, rightArm;      ///< pivots at the shoulders
    eng::Ref<eng::SceneObject> leftLeg, rightLeg;      ///< pivots at the hips
    std::vector<eng::Ref<eng::MeshRenderer>> skin, hair, shirt, trousers;
    float strideLength = 1.4f;    ///< metres walked per full cycle of the legs
    float maxSwing = 38.0f;       ///< degrees of swing at `fullSwingSpeed` and above
    float fullSwingSpeed = 2.5f;  ///< metres per second
    float turnRate = 360.0f;      ///< degrees per second the body turns at most

    /// Beyond this distance from the main camera the pose is kept at a lower rate.
    static constexpr float kNearDistance = 20.0f;
    static constexpr int kFarInterval = 4;   ///< frames between two poses of a far person

    void onCreate() override;
    void onFrame() override;

    /// What the pose is doing now (for the tests and the console).
    float speed() const { return speed_; }
    float swing() const { return swing_; }   ///< the legs' angle now, degrees, signed

private:
    void dress();
    void pose(float dt);
    /// Eases the speed towards the one measured since the last pose.
    void measureSpeed(const eng::Vec3& at);
    /// Far from the main camera (never with no camera at all).
    bool isFar(const eng::Vec3& at);
    eng::SceneObject* mainCamera();
    /// The figure and the limbs as found through their references, looked
    /// up again only after a change of the tree: nothing is destroyed
    /// without one, so between two the pointers hold and a pose reads no
    /// life tokens.
    void findLimbs();

    eng::Vec3 lastPosition_{0};
    bool seen_ = false;
    float speed_ = 0, phase_ = 0, swing_ = 0, idle_ = 0;
    float bodyYaw_ = 0;
    // The angles last written to the legs, the arms and the body, so that an
    // unchanged one is not written again; NaN until the first write.
    float limbAngles_[4] = {NAN, NAN, NAN, NAN};
    float bodyTurn_ = NAN;
    // The heading of the object as last read, so that its angle is worked
    // out again only when the object turned.
    eng::Quat rootTurn_{NAN, NAN, NAN, NAN};
    float rootYaw_ = 0;
    float unposed_ = 0;   ///< seconds since the last pose (a far person skips frames)
    int unposedFrames_ = 0;   ///< frames since the last pose
    int64_t restedFrom_ = -1;  ///< resting: the first frame it rested through; -1: not resting
    int slot_ = 0;        ///< which of the kFarInterval frames poses a far person
    bool far_ = false;    ///< far from the camera at the last turn of the slot
    // The main camera as last found; looked for again when it is gone, hidden
    // or retagged, and then at most once per change of what tag searches find.
    eng::Ref<eng::SceneObject> camera_;
    uint64_t cameraTags_ = 0;
    struct Limbs {
        eng::SceneObject* body = nullptr;
        eng::SceneObject* leftLeg = nullptr;
        eng::SceneObject* rightLeg = nullptr;
        eng::SceneObject* leftArm = nullptr;
        eng::SceneObject* rightArm = nullptr;
    };
    Limbs limbs_;
    uint64_t limbsFoundAt_ = 0;   ///< the scene's structure version then; 0: never
};

} // namespace game
