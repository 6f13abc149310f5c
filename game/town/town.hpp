#pragma once
// The town: every template and placed object of the game's one scene.
namespace eng { class Scene; }

namespace game {

/// Builds the whole town into an empty scene.
void buildTown(eng::Scene& scene);

} // namespace game
