#pragma once
// The walking steps every walker shares: heading for a random object of a
// tag (an outside waypoint, a product for sale, the top-up spot) and stopping.
// Where the scene holds nothing to head for, the walker keeps its current
// destination, so it walks on or stands still; nothing indexes an empty list.
#include <vector>

#include "engine/animator.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/nav/nav_agent.hpp"

namespace eng {
class Behaviour;
}

namespace game {

using SceneObjects = std::vector<eng::Ref<eng::SceneObject>>;

/// Keeps every shown object with the tag in `found` and returns one drawn
/// uniformly from the scene's one random source; nullptr, and no draw, when
/// the scene has none.
eng::SceneObject* drawRandom(eng::Behaviour& walker, const char* tag, SceneObjects& found);

/// Sends the agent to the current position of a drawn object of the tag.
/// False, and the destination kept, when the scene has none.
bool headForRandom(eng::Behaviour& walker, const char* tag, SceneObjects& found, eng::NavAgent* agent);

/// Head for a random outside waypoint.
bool headForWaypoint(eng::Behaviour& walker, SceneObjects& jalan, eng::NavAgent* agent);

/// Head for a random product for sale; with none for sale, a waypoint instead.
void headForProductOrWaypoint(eng::Behaviour& walker, SceneObjects& produk, SceneObjects& jalan,
                              eng::NavAgent* agent);

/// Sends the agent to a position (nothing without an agent).
void headFor(eng::NavAgent* agent, const eng::Vec3& destination);

/// The walker stops for good: the animator's "idle" is raised and the agent's
/// speed is 0, so later destinations are ignored.
void stopWalking(eng::Animator* anim, eng::NavAgent* agent);

/// The animator parameter a stopped walker raises.
inline constexpr const char* kIdleParameter = "idle";

} // namespace game
