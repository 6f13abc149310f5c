/*
 * Heads for a waypoint at the first frame and again at each waypoint touched, which keeps the
 * patrol going.
 */
#include "game/hazards/polisiScript.hpp"

#include "engine/operations.hpp"
#include "game/core/tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<polisiScript>("polisiScript");

void polisiScript::onFirstFrame() {
    // Taken first, because the next line needs it.
    ai = object()->get<eng::NavAgent>();
    headForWaypoint(*this, Jalan, ai.get());
}

void polisiScript::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag == tags::pointLuar) headForWaypoint(*this, Jalan, ai.get());
}

} // namespace game
