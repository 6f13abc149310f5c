#pragma once
// Holds the cigarette buyer's order panel: shown while a buyer waits at the
// counter, hidden when it goes.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class uiRokok : public eng::BehaviourOf<uiRokok> {
public:
    eng::Ref<eng::SceneObject> uiRokokOBJ;  ///< the order panel, hidden in the scene
};

} // namespace game
