#pragma once
// A generic interface button that shows its page.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class butonOpenUI : public eng::BehaviourOf<butonOpenUI> {
public:
    eng::Ref<eng::SceneObject> UI;   ///< the page it opens

    void Open();
};

} // namespace game
