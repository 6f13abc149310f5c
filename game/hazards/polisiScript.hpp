#pragma once
// A police officer's patrol: from waypoint to random waypoint, for ever. The
// chase is its detection zone's business (DetectPolisi).
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "game/store/walker_steps.hpp"

namespace game {

class polisiScript : public eng::BehaviourOf<polisiScript> {
public:
    eng::Ref<eng::NavAgent> ai;   ///< the officer's agent (taken at its first frame)
    SceneObjects Jalan;           ///< waypoints of the last search

    void onFirstFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;
};

} // namespace game
