/*
 * Gives walkers their shared moves: a tag search fills the caller's list, a random entry is drawn
 * from it, and its position becomes the agent's destination. An empty search returns before the
 * agent is touched. A missing agent or animator is passed over.
 */
#include "game/store/walker_steps.hpp"

#include "engine/scene.hpp"
#include "game/core/tags.hpp"

namespace game {

eng::SceneObject* drawRandom(eng::Behaviour& walker, const char* tag, SceneObjects& found) {
    // The caller's previous list is replaced even when nothing is found.
    found.keep(walker.world().sharedWithTag(tag));
    if (found.empty()) return nullptr;
    // The upper bound is inclusive, hence the minus one: three objects draw an index from 0 to 2.
    return found[static_cast<size_t>(walker.random().range(0, static_cast<int>(found.size()) - 1))].get();
}

bool headForRandom(eng::Behaviour& walker, const char* tag, SceneObjects& found, eng::NavAgent* agent) {
    eng::SceneObject* target = drawRandom(walker, tag, found);
    if (!target) return false;
    headFor(agent, target->position());
    return true;
}

bool headForWaypoint(eng::Behaviour& walker, SceneObjects& jalan, eng::NavAgent* agent) {
    return headForRandom(walker, tags::pointLuar, jalan, agent);
}

void headForProductOrWaypoint(eng::Behaviour& walker, SceneObjects& produk, SceneObjects& jalan,
                              eng::NavAgent* agent) {
    if (!headForRandom(walker, tags::produk, produk, agent)) headForWaypoint(walker, jalan, agent);
}

void headFor(eng::NavAgent* agent, const eng::Vec3& destination) {
    if (agent) agent->setDestination(destination);
}

void stopWalking(eng::Animator* anim, eng::NavAgent* agent) {
    if (anim) anim->setBool(kIdleParameter, true);
    if (agent) agent->speed = 0;
}

} // namespace game
