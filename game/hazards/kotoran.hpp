#pragma once
// A dirt patch: gone 4 or 5 whole seconds after the broom first touched it.
// Every touch starts its own wait; the first to end sweeps the patch.
#include "engine/behaviour.hpp"
#include "engine/sequence.hpp"

namespace game {

class kotoran : public eng::BehaviourOf<kotoran> {
public:
    static constexpr int kSweepMin = 4, kSweepMax = 5;

    void onTriggerEnter(eng::SceneObject& other) override;

private:
    eng::Sequence sweep();
};

} // namespace game
