#pragma once
// A walker spawner: every 10 to 29 seconds, a copy of a drawn template
// appears at the spawner's position. It does not look at the shop or the
// time of day, but it sends no walker of a kind the town already holds
// `maxWalkers` of: passers-by and waiting top-up customers never leave, and
// without the cap the town fills up without end.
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
    int maxWalkers = 12;                               ///< most walkers of one kind in town, from every spawner

    static constexpr int kGapMin = 10, kGapMax = 29;

    void onFirstFrame() override;

    /// How many walkers in town walk as `walker` does (same walker behaviour).
    int walkersLike(const eng::SceneObject& walker) const;

private:
    eng::Sequence spawnForever();
    void spawnOne();
};

} // namespace game
