/*
 * An endless sequence waits a random gap, draws one template and copies it unless its kind has
 * reached the cap. The count is taken from the scene at each attempt, so it includes walkers this
 * spawner did not make.
 */
#include "game/store/AiSpawnSystem.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/store/Ai.hpp"
#include "game/store/Ai1.hpp"
#include "game/store/AiScript.hpp"
#include "game/store/aiJalanJalan.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<AiSpawnSystem>("AiSpawnSystem");

namespace {
template <class Walker>
int countOf(const eng::Scene& scene) {
    return static_cast<int>(scene.findAll<Walker>().size());
}
} // namespace

void AiSpawnSystem::onFirstFrame() { startSequence(spawnForever()); }

eng::Sequence AiSpawnSystem::spawnForever() {
    for (;;) {
        co_await eng::waitSeconds(static_cast<float>(random().range(kGapMin, kGapMax)));
        spawnOne();
    }
}

int AiSpawnSystem::walkersLike(const eng::SceneObject& walker) const {
    if (walker.get<Ai>()) return countOf<Ai>(world());
    if (walker.get<Ai1>()) return countOf<Ai1>(world());
    if (walker.get<aiJalanJalan>()) return countOf<aiJalanJalan>(world());
    if (walker.get<AiScript>()) return countOf<AiScript>(world());
    // A template with none of these four behaviours counts as zero, so a positive cap never holds
    // it back.
    return 0;
}

void AiSpawnSystem::spawnOne() {
    if (aiPrefab.empty()) return;
    const eng::Ref<eng::SceneObject>& chosen =
        aiPrefab[static_cast<size_t>(random().range(0, static_cast<int>(aiPrefab.size()) - 1))];
    // With a cap of 12, eleven walkers allow a twelfth; a refused draw is not repeated before the
    // next gap.
    if (chosen && walkersLike(*chosen) < maxWalkers)
        world().instantiate(*chosen, object()->position(), eng::Quat{1, 0, 0, 0});
}

} // namespace game
