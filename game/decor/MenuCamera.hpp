#pragma once
// The view behind the main menu: while the player's body is hidden (before
// Play) this camera shows the shop from across the street, drifting slowly
// from side to side; once the player is shown it steps aside.
#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"

namespace game {

class MenuCamera : public eng::BehaviourOf<MenuCamera> {
public:
    eng::Ref<eng::SceneObject> player;   ///< found by name at the first frame when not set
    eng::Vec3 focus{0};                  ///< the point the camera looks at
    eng::Vec3 origin{0};                 ///< the middle of its drift
    float drift = 6.0f;                  ///< metres to either side
    float period = 40.0f;                ///< seconds for one sway there and back

    void onFirstFrame() override;
    void onFrame() override;
};

} // namespace game
