#pragma once
// A look that turns about its up axis and bobs gently: money lying about the
// town, so that it catches the eye (and the light) from afar.
#include "engine/behaviour.hpp"

namespace game {

class Spin : public eng::BehaviourOf<Spin> {
public:
    float degreesPerSecond = 120;
    float bob = 0.08f;          ///< metres up and down
    float bobPeriod = 1.6f;     ///< seconds

    void onCreate() override;
    void onFrame() override;

private:
    float baseY_ = 0;
    float yaw_ = 0;
};

} // namespace game
