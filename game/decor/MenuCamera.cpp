#include "game/decor/MenuCamera.hpp"

#include <cmath>

#include "engine/operations.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<MenuCamera>("MenuCamera");

// Runs the frame step at once, so the camera is already switched and placed when this returns.
void MenuCamera::onFirstFrame() {
    if (!player) player = world().findByName("Player", true);
    onFrame();
}

void MenuCamera::onFrame() {
    auto* camera = object()->get<eng::Camera>();
    if (!camera) return;
    // With no player found the camera stays on.
    camera->enabled = !(player && player->activeInHierarchy());
    if (!camera->enabled) return;
    const float t = static_cast<float>(time().time());
    // With drift 6 and period 40, the offset along z is 6 at 10 seconds and -6 at 30.
    const float side = drift * std::sin(t * 6.2831853f / period);
    const eng::Vec3 at = origin + eng::Vec3(0, 0, side);
    object()->setPosition(at);
    object()->setRotation(eng::lookRotation(focus - at));
}

} // namespace game
