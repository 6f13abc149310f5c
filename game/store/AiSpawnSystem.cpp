#include "game/store/AiSpawnSystem.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<AiSpawnSystem>("AiSpawnSystem");

void AiSpawnSystem::onFirstFrame() { startSequence(spawnForever()); }

eng::Sequence AiSpawnSystem::spawnForever() {
    for (;;) {
        co_await eng::waitSeconds(static_cast<float>(random().range(kGapMin, kGapMax)));
        spawnOne();
    }
}

void AiSpawnSystem::spawnOne() {
    if (aiPrefab.empty()) return;
    const eng::Ref<eng::SceneObject>& chosen =
        aiPrefab[static_cast<size_t>(random().range(0, static_cast<int>(aiPrefab.size()) - 1))];
    if (chosen) world().instantiate(*chosen, object()->position(), eng::Quat{1, 0, 0, 0});
}

} // namespace game
