#pragma once
// Sends the cigarette buyers: the first one second after its first frame, and
// each later one 30 to 79 seconds after the previous buyer left, whatever the
// way out. A buyer is sent only then, so there is never more than one.
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/sequence.hpp"

namespace game {

class aiBeliRokok : public eng::BehaviourOf<aiBeliRokok> {
public:
    std::vector<eng::Ref<eng::SceneObject>> aiPrefab;  ///< cigarette-buyer templates

    static constexpr float kFirstDelay = 1;
    static constexpr int kGapMin = 30, kGapMax = 79;

    void onFirstFrame() override;

    /// Sends the next buyer after 30 to 79 seconds (a buyer calls it when it goes).
    void spawnPembeliRokok();

private:
    eng::Sequence firstBuyer();
    eng::Sequence nextBuyer();
    void spawnOne();
};

} // namespace game
