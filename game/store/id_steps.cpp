#include "game/store/id_steps.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/store/LabelById.hpp"
#include "game/store/Produk.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<IdSteps>("IdSteps");

namespace {

/// What the frame loop asks of a behaviour before its per-frame step.
bool runsNow(const eng::Behaviour& b) { return b.enabled && b.hasStarted() && b.object()->activeInHierarchy(); }

/// Runs `step` for each member that runs now and whose step would change
/// something: a step that `holds` would return at once, so for those the
/// member itself is not asked whether it runs (most hold, most frames).
/// Members that come during the walk wait for the next frame, as in the
/// frame loop; none goes during it (destruction waits for the end of the frame).
template <class T, class Holds, class Step>
void runAll(const std::vector<T*>& members, Holds&& holds, Step&& step) {
    for (T* m : members)
        if (!holds(*m) && runsNow(*m)) step(*m);
}

} // namespace

void IdSteps::ensureIn(eng::Scene& scene) {
    if (scene.findAll<IdSteps>(true).empty()) scene.create("IdSteps")->add<IdSteps>();
}

void IdSteps::onFrame() {
    const eng::Scene& scene = world();
    const uint64_t structure = scene.structureVersion(), activation = scene.activationVersion();
    // Behaviours come and go only with the tree; copies of live things, which
    // get no creation step, are found here as well.
    if (gatheredAt_ != structure) {
        products_ = scene.findAll<Produk>(true);
        labels_ = scene.findAll<LabelById>(true);
        gatheredAt_ = structure;
    }
    runAll(
        products_, [&](const Produk& p) { return p.lookHolds(structure, activation); },
        [&](Produk& p) { p.lookStep(structure, activation); });
    runAll(
        labels_, [&](const LabelById& l) { return l.labelHolds(structure); },
        [&](LabelById& l) { l.labelStep(structure); });
}

} // namespace game
