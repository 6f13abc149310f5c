#pragma once
// The town's decorations: the seller counters at their two delivery points,
// the decoration shop with its zone and its page of six buttons, and the
// garden plot of the placement store, whose buttons sit on the same page.
namespace eng {
class Scene;
class SceneObject;
}

namespace game {

/// The decoration shop's page; the player's zone behaviour shows it while the
/// player stands in the zone tagged "jualDekor" (its `pageDekor`).
inline constexpr const char* kDecorPageName = "PageDekorasi";

/// Builds every decoration seller and the placement store under `canvas`.
void buildDecorations(eng::Scene& scene, eng::SceneObject& canvas);

} // namespace game
