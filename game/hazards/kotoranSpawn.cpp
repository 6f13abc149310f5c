/*
 * Runs a timer that renews itself: the first frame schedules the first batch, and each call
 * schedules the next.
 */
#include "game/hazards/kotoranSpawn.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/hazards/kotoran.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<kotoranSpawn>("kotoranSpawn", {LAPAK_OP(kotoranSpawn, spawnKotoran)});

void kotoranSpawn::onFirstFrame() {
    invoke("spawnKotoran", static_cast<float>(random().range(kFirstMin, kFirstMax)));
}

void kotoranSpawn::spawnKotoran() {
    // The limit is checked before the batch, not within it: 34 patches still allow seven more,
    // making 41.
    if (kotoranPREFAB && static_cast<int>(world().findAll<kotoran>().size()) < maxPatches)
        for (int i = 0; i < kBatch; ++i) world().instantiate(*kotoranPREFAB, drawSpot(), eng::Quat{1, 0, 0, 0});
    // Outside the condition, so a skipped batch does not end the chain.
    invoke("spawnKotoran", static_cast<float>(random().range(kGapMin, kGapMax)));
}

eng::Vec3 kotoranSpawn::drawSpot() {
    // x first, then z, a new pair for each patch.
    const float x = random().rangeF(kMinX, kMaxX);
    const float z = random().rangeF(kMinZ, kMaxZ);
    return {x, kY, z};
}

} // namespace game
