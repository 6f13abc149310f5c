#pragma once
// The floor paint in the town: the five finishes, the shop's two floor
// surfaces (the sales floor and the terrace under the awning), the paint
// shop and its page, opened from the play-time controls.
namespace eng {
class Scene;
class SceneObject;
}

namespace game {

/// Builds the paint shop and returns its page (hidden).
eng::SceneObject* buildPaintShop(eng::Scene& scene, eng::SceneObject& canvas, eng::SceneObject& controls);

} // namespace game
