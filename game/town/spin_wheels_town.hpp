#pragma once
// The gambling corner, north-west of the shop: the paid prize wheel with its
// play zone and page, the free wheel with its own zone, and the gambling
// marker that rides with the player.
namespace eng {
class Scene;
class SceneObject;
}

namespace game {

/// Needs the player's zones and the gacha (whose close button serves the
/// gambling page too) in place.
void buildSpinWheels(eng::Scene& scene, eng::SceneObject& canvas, eng::SceneObject& playerBody);

} // namespace game
