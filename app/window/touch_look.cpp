/*
 * Turns one finger's drag into the look axes, remembering the finger between calls until it lifts.
 */
#include "app/window/touch_look.hpp"

namespace frontend {

void TouchLook::feed(const std::vector<eng::Touch>& touches, eng::Input& input) {
    eng::Vec2 drag{0, 0};
    const float middle = input.screenSize().x / 2;
    for (const eng::Touch& t : touches) {
        if (finger_ == -1 && t.phase == eng::TouchPhase::Began && t.position.x > middle) finger_ = t.fingerId;
        if (t.fingerId != finger_) continue;
        // Added before the release below, so the movement of the finger's last event still counts.
        drag += t.deltaPosition;
        if (t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled) finger_ = -1;
    }
    // Positions run y up, so dragging upwards looks up.
    input.setAxisOverride("X", drag.x * kTouchAxisPerPixel);
    input.setAxisOverride("Y", drag.y * kTouchAxisPerPixel);
}

} // namespace frontend
