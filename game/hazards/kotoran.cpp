/*
 * Waits a random time after a touch of the broom, then destroys its own object.
 */
#include "game/hazards/kotoran.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<kotoran>("kotoran");

void kotoran::onTriggerEnter(eng::SceneObject& other) {
    // Lifting the broom stops nothing: a wait once begun runs to its end.
    if (other.tag == tags::pel) startSequence(sweep());
}

eng::Sequence kotoran::sweep() {
    co_await eng::waitSeconds(static_cast<float>(random().range(kSweepMin, kSweepMax)));
    world().destroy(object());
}

} // namespace game
