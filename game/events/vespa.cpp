#include "game/events/vespa.hpp"

#include <algorithm>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<vespa>("vespa");

void vespa::onCreate() {
    targetParkir = world().findFirstWithTag(tags::parkir);
    // A scooter with nowhere to go stands still, wheels and all.
    rodaBerputar = static_cast<bool>(targetParkir);
}

void vespa::onFirstFrame() {
    ai = object()->get<eng::NavAgent>();
    // Without a parking place the scooter stays where it stands.
    if (ai && targetParkir) ai->setDestination(targetParkir->position());
}

void vespa::onFrame() {
    if (!rodaBerputar) return;
    // Only the first two wheels turn, and only those that exist.
    const size_t wheels = std::min<size_t>(roda.size(), 2);
    for (size_t i = 0; i < wheels; ++i)
        if (roda[i]) roda[i]->rotate({kWheelTurn, 0, 0});
}

void vespa::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag == tags::parkir) rodaBerputar = false;
}

} // namespace game
