#pragma once
// The owned tools of the interface: shows the mop button once the mop is
// bought, at every start after the purchase and at the purchase itself.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class alatManager : public eng::BehaviourOf<alatManager> {
public:
    eng::Ref<eng::SceneObject> pelBTN;  ///< the mop button, hidden until the mop is owned

    void onFirstFrame() override;
    /// Shows the mop button (the tool stand calls it after a purchase).
    void showToolButton();
};

} // namespace game
