/*
 * Keeps a walker moving: the first frame sends it to a waypoint, and entering a trigger tagged
 * pointLuar or cube sends it on again.
 */
#include "game/store/aiJalanJalan.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<aiJalanJalan>("aiJalanJalan");

void aiJalanJalan::onCreate() {
    // Looked up at creation because the first frame already passes robot on.
    anim = object()->get<eng::Animator>();
    robot = object()->get<eng::NavAgent>();
}

void aiJalanJalan::onFirstFrame() { headForWaypoint(*this, jalan, robot.get()); }

void aiJalanJalan::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag == tags::pointLuar || other.tag == tags::cube) headForWaypoint(*this, jalan, robot.get());
}

} // namespace game
