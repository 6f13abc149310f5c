#pragma once
// The decoration pieces' looks, made in code from the mesh kit: one model per
// decoration id (0 to Foto::kLooks - 1), standing on its origin.
#include <string>
#include <vector>

#include "engine/ref.hpp"

namespace eng {
class Scene;
class SceneObject;
}

namespace game {

/// Adds the model of decoration `id` as a shown child of `parent` named `name`.
eng::SceneObject* addDecorLook(eng::Scene& scene, eng::SceneObject& parent, int id, const std::string& name);

/// Looks that hang on walls: a wall clock and a framed photo.
bool isWallLook(int id);

/// Every look of the decoration template under `root`, hidden, element i for
/// id i. A wall look carries a trigger volume (on "Ignore Raycast", so the
/// hand's rays pass it) with a DekorTembok, so the piece holds fast against a
/// wall while that look shows.
std::vector<eng::Ref<eng::SceneObject>> addDecorTemplateLooks(eng::Scene& scene, eng::SceneObject& root);

} // namespace game
