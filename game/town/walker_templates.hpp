#pragma once
// Templates of the town's walkers and the spawners that send them. A walker
// is a capsule with a trigger volume that follows its navigation agent, and
// an animator; the top-up customer also carries its own call. The town places
// spawners and decides which templates each one sends.
#include <vector>

#include "engine/math.hpp"

namespace eng {
class Scene;
class SceneObject;
}

namespace game {

class AiSpawnSystem;

/// The body every walker shares: a person of parts carrying the role's mark
/// in `colour`, a trigger volume on a kinematic body, an agent and an animator.
eng::SceneObject* makeWalkerBody(eng::Scene& scene, const char* name, eng::Color colour);

/// A customer (`Ai`).
eng::SceneObject* makeCustomerTemplate(eng::Scene& scene);

/// A top-up customer (`Ai1`) with its own audio source, the call it plays
/// when it reaches the top-up spot.
eng::SceneObject* makeTopUpCustomerTemplate(eng::Scene& scene);

/// A passer-by (`aiJalanJalan`).
eng::SceneObject* makePasserByTemplate(eng::Scene& scene);

/// A spawner at `position` sending copies of the given templates.
AiSpawnSystem* placeWalkerSpawner(eng::Scene& scene, const eng::Vec3& position,
                                  const std::vector<eng::SceneObject*>& templates);

/// The walkers' agent speed, in units per second.
inline constexpr float kWalkerSpeed = 3.5f;

} // namespace game
