#pragma once
// Small pieces the story's places are built from: solid blocks that stop the
// player and are cut out of the walkers' ground, and the loose story items
// the hand can carry.
#include <memory>
#include <string>

#include "engine/math.hpp"

namespace eng {
class Material;
class Scene;
class SceneObject;
}

namespace game::story_places {

/// A solid block under `parent` (its local `centre` and `size`, turned `yaw`
/// degrees): a mesh, a static collider and a cut in the navigation mesh.
eng::SceneObject* addSolid(eng::Scene& scene, eng::SceneObject& parent, const std::string& name, eng::Vec3 centre,
                           eng::Vec3 size, std::shared_ptr<eng::Material> material, float yaw = 0);

/// A loose item tagged `tag` lying at `at` under `parent`: a small body
/// with one solid collider, carried by the hand, named for the label box.
eng::SceneObject* addLooseItem(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const char* tag,
                               eng::Vec3 at, eng::Vec3 size, const std::string& shownName);

} // namespace game::story_places
