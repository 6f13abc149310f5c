#pragma once
// Lights that come on at dusk and go out after sunrise: the pools of the
// street lamps and the shop's lights, shown while the sun is not at full.
#include <functional>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class LampuMalam : public eng::BehaviourOf<LampuMalam> {
public:
    eng::Ref<eng::SceneObject> lampu;   ///< the group of night lights
    /// Whatever else the town lights by night (the clouds' glow), told on every change.
    std::function<void(bool night)> nyalakan;

    static constexpr float kOnFrom = 0.72f;   ///< time of day they come on (just before sunset)
    static constexpr float kOffAt = 0.26f;    ///< and go out (just after sunrise)

    void onFrame() override;

private:
    int lit_ = -1;   ///< what the last frame lit: -1 nothing yet
};

} // namespace game
