#pragma once
// A stone that is only there by day (and before the clock has named a phase).
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class batuMistis : public eng::BehaviourOf<batuMistis> {
public:
    eng::Ref<eng::SceneObject> batuMisstis;

    void onFrame() override;
};

} // namespace game
