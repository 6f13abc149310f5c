/*
 * Sets height and yaw each frame from the clock, around the height found at creation.
 */
#include "game/decor/Spin.hpp"

#include <cmath>

#include "engine/operations.hpp"
#include "engine/scene.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Spin>("Spin");

void Spin::onCreate() { baseY_ = object()->localPosition().y; }

void Spin::onFrame() {
    // Wrapping at 360 keeps the angle small, so float steps stay precise over long runs.
    yaw_ = std::fmod(yaw_ + degreesPerSecond * time().deltaTime(), 360.0f);
    const float t = static_cast<float>(time().time());
    eng::Vec3 at = object()->localPosition();
    // Starts from baseY_, not the current height, so the bobbing cannot accumulate.
    at.y = baseY_ + bob * std::sin(t * 6.2831853f / bobPeriod);
    object()->setLocalPosition(at);
    object()->setLocalEulerAngles({0, yaw_, 0});
}

} // namespace game
