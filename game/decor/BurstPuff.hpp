#pragma once
// The small puff of dust a cardboard box throws when it bursts on the shop
// floor: the town's one dust emitter is moved to the box and played. A look
// only: the box's bursting itself is its own behaviour's.
#include "engine/behaviour.hpp"

namespace game {

class BurstPuff : public eng::BehaviourOf<BurstPuff> {
public:
    static constexpr const char* kEmitterName = "DebuKardus";

    void onContactBegin(eng::SceneObject& other) override;

private:
    bool puffed_ = false;
};

} // namespace game
