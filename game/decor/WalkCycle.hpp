#pragma once
// The walk of a person made of parts: arms and legs swing with the speed the
// object moves at (measured from its position, so any walker, steered or
// not, is animated), an idle pose with a slow breath when it stands, and the
// body turns smoothly towards where the object faces. At its creation it
// dresses the person in colours of skin, hair, shirt and trousers that follow
// from the seed of the random source (no draw is taken: the game's own draws
// stay as they are).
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

    void onCreate() override;
    void onFrame() override;

    /// What the pose is doing now (for the tests and the console).
    float speed() const { return speed_; }
    float swing() const { return swing_; }   ///< the legs' angle now, degrees, signed

private:
    void dress();
    void pose(float dt);

    eng::Vec3 lastPosition_{0};
    bool seen_ = false;
    float speed_ = 0, phase_ = 0, swing_ = 0, idle_ = 0;
    float bodyYaw_ = 0;
    // The angles last written to the legs, the arms and the body, so that an
    // unchanged one is not written again; NaN until the first write.
    float limbAngles_[4] = {NAN, NAN, NAN, NAN};
    float bodyTurn_ = NAN;
};

} // namespace game
