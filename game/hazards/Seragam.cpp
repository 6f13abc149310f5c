/*
 * Replaces, once, the materials of the body parts listed by the walk cycle on the same object.
 */
#include "game/hazards/Seragam.hpp"

#include "engine/operations.hpp"
#include "engine/scene_object.hpp"
#include "game/decor/WalkCycle.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Seragam>("Seragam");

namespace {
void wear(std::vector<eng::Ref<eng::MeshRenderer>>& parts, const std::shared_ptr<eng::Material>& look) {
    if (!look) return;
    for (auto& part : parts)
        if (part) part->material = look;
}
} // namespace

void Seragam::onFirstFrame() {
    auto* cycle = object()->get<WalkCycle>();
    // The lists of parts belong to the walk cycle, so a walker without one has nothing to dress.
    if (!cycle) return;
    wear(cycle->shirt, baju);
    wear(cycle->trousers, celana);
    wear(cycle->hair, rambut);
}

} // namespace game
