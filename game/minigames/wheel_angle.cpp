/*
 * Reduces the wheel's local z rotation to one whole degree within a single turn.
 */
#include "game/minigames/wheel_angle.hpp"

#include "engine/random.hpp"
#include "engine/scene_object.hpp"

namespace game {

int wheelAngle(const eng::SceneObject& wheel) {
    const int degrees = eng::roundToInt(wheel.localEulerAngles().z) % 360;
    // The % operator keeps the sign, so -90 arrives as -90 and becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace game
