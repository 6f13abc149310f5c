#pragma once
// A trigger volume standing on the ground: waypoints, turn-back volumes and
// the spots walkers head for.
#include <string>

#include "engine/math.hpp"

namespace eng {
class Scene;
class SceneObject;
}

namespace game {

/// A tagged trigger box of `size` whose bottom face rests on `foot`. Volumes
/// never stop the hand's ray: a thing lying in one can still be taken.
eng::SceneObject* addVolume(eng::Scene& scene, const std::string& name, const char* tag, eng::Vec3 foot, eng::Vec3 size);

} // namespace game
