/*
 * Runs one-shot sequences that each wait, then place one buyer at this object's position; a
 * further wait starts only when spawnPembeliRokok is called.
 */
#include "game/store/aiBeliRokok.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<aiBeliRokok>("aiBeliRokok", {LAPAK_OP(aiBeliRokok, spawnPembeliRokok)});

void aiBeliRokok::onFirstFrame() { startSequence(firstBuyer()); }

void aiBeliRokok::spawnPembeliRokok() { startSequence(nextBuyer()); }

eng::Sequence aiBeliRokok::firstBuyer() {
    co_await eng::waitSeconds(kFirstDelay);
    spawnOne();
    app().debug("otwBeliRokok");
}

eng::Sequence aiBeliRokok::nextBuyer() {
    co_await eng::waitSeconds(static_cast<float>(random().range(kGapMin, kGapMax)));
    spawnOne();
}

void aiBeliRokok::spawnOne() {
    if (aiPrefab.empty()) return;
    // Both ends of the range count, hence the minus one: three templates give index 0 to 2. An
    // empty list has already returned, as it would ask for 0 to -1.
    const eng::Ref<eng::SceneObject>& chosen =
        aiPrefab[static_cast<size_t>(random().range(0, static_cast<int>(aiPrefab.size()) - 1))];
    if (chosen) world().instantiate(*chosen, object()->position(), eng::Quat{1, 0, 0, 0});
}

} // namespace game
