#pragma once
// The volume in front of the free wheel: tells the wheel whether the player
// stands at it, so that only a player there can spin it.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"

namespace game {

class SpiningManager;

class SpiningZone : public eng::BehaviourOf<SpiningZone> {
public:
    eng::Ref<SpiningManager> roda;   ///< the wheel this volume stands in front of

    void onTriggerEnter(eng::SceneObject& other) override;
    void onTriggerLeave(eng::SceneObject& other) override;
};

} // namespace game
