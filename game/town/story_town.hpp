#pragma once
// The story's content in the town: the chapter registry, the opening
// missions' characters, the errand item, the gang's seal, the mission
// button and the invitation page, wired to one another.
namespace eng { class Scene; }

namespace game {

/// Builds the story into the town, once the shop computer's desktop stands.
void buildStory(eng::Scene& scene);

} // namespace game
