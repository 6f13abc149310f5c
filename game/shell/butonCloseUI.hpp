#pragma once
// A generic interface button that hides its page.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class butonCloseUI : public eng::BehaviourOf<butonCloseUI> {
public:
    eng::Ref<eng::SceneObject> UI;   ///< the page it closes

    void Close();
};

} // namespace game
