#pragma once
// A walker spawner: every 10 to 29 seconds, forever, a copy of a drawn
// template appears at the spawner's position. It does not look at the shop,
// the time of day or how many walkers there are.
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/sequence.hpp"

namespace game {

class AiSpawnSystem : public eng::BehaviourOf<AiSpawnSystem> {
public:
    std::vector<eng::Ref<eng::SceneObject>> aiPrefab;  ///< walker templates
    bool lama = false;                                 ///< not used by any step

    static constexpr int kGapMin = 10, kGapMax = 29;

    void onFirstFrame() override;

private:
    eng::Sequence spawnForever();
    void spawnOne();
};

} // namespace game
