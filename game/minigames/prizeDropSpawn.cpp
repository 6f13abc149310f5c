/*
 * Runs a self-repeating timer: the first frame schedules spawnDrop, which then either drops a
 * crate at a drawn point and notifies, or lets the round pass.
 */
#include "game/minigames/prizeDropSpawn.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/minigames/PrizeDrop.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<prizeDropSpawn>("prizeDropSpawn", {LAPAK_OP(prizeDropSpawn, spawnDrop)});

void prizeDropSpawn::onFirstFrame() { invoke("spawnDrop", kInterval); }

int prizeDropSpawn::untouchedCrates() const {
    int n = 0;
    // A crate already due for destruction is left out, so it does not hold back a new one.
    for (PrizeDrop* crate : world().findAll<PrizeDrop>(true)) n += !crate->ready && !crate->object()->pendingDestroy();
    return n;
}

void prizeDropSpawn::spawnDrop() {
    // Scheduled before the early return below, so a round without a drop does not end the chain.
    invoke("spawnDrop", kInterval);
    // The draw is taken every time, so the drop points follow the seed alike.
    const size_t at = static_cast<size_t>(random().range(0, 2));
    if (!prizeDropOBJ || at >= spawn.size() || !spawn[at] || untouchedCrates() >= kMostUntouched) return;
    world().instantiate(*prizeDropOBJ, spawn[at]->position(), eng::Quat(1, 0, 0, 0));
    if (auto* n = notifier(world())) n->prizeDrop();
}

} // namespace game
