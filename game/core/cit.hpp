#pragma once
// The bonus zone: every entry of the player pays 1000; it is never used up.
#include "engine/behaviour.hpp"

namespace game {

class cit : public eng::BehaviourOf<cit> {
public:
    static constexpr float kBonus = 1000;

    void onTriggerEnter(eng::SceneObject& other) override;
};

} // namespace game
