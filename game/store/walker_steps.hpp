#pragma once
// The walking steps every walker shares: heading for a random object of a
// tag (an outside waypoint, a product for sale, the top-up spot) and stopping.
// Where the scene holds nothing to head for, the walker keeps its current
// destination, so it walks on or stands still; nothing indexes an empty list.
#include <memory>
#include <vector>

#include "engine/animator.hpp"
#include "engine/ref.hpp"
#include "engine/scene.hpp"
#include "engine/scene_object.hpp"
#include "engine/nav/nav_agent.hpp"

namespace eng {
class Behaviour;
}

namespace game {

/// The array a walker keeps of its last search: every shown object the tag
/// had then, in the scene's order. The scene shares one array among all the
/// searches between two changes of what a tag search finds, so keeping it
/// copies nothing.
class SceneObjects {
public:
    size_t size() const { return list_ ? list_->size() : 0; }
    bool empty() const { return size() == 0; }
    const eng::Ref<eng::SceneObject>& operator[](size_t i) const { return (*list_)[i]; }
    auto begin() const { return list_ ? list_->begin() : kNone.begin(); }
    auto end() const { return list_ ? list_->end() : kNone.end(); }
    void keep(eng::Scene::TaggedList found) { list_ = std::move(found); }

private:
    static inline const std::vector<eng::Ref<eng::SceneObject>> kNone{};
    eng::Scene::TaggedList list_;
};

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
