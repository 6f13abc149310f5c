#pragma once
// The broom, once bought ("pel" = 1): taken out and put away with Left
// Control or the broom button. Each press of the key toggles once, and only
// a press the hand does not own: while the hand carries something, Left
// Control is the hand's key to zero the thing's turn.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/ui.hpp"

namespace game {

class sapuScript : public eng::BehaviourOf<sapuScript> {
public:
    eng::Ref<eng::SceneObject> sapu;  ///< the broom in the player's view, tagged "pel"
    eng::Ref<eng::Image> img;         ///< the broom icon: green while out, red while put away
    bool pegangSapu = false;          ///< the broom is out

    static inline const eng::Color kOutColour{0.2f, 0.8f, 0.3f, 1};
    static inline const eng::Color kAwayColour{0.85f, 0.2f, 0.2f, 1};

    /// After every behaviour's frame step, so the hand has decided whose
    /// press this is.
    void onAfterFrame() override;

    /// Takes the broom out, or puts it away if it is out.
    void SapuOn();
    /// Puts the broom away.
    void SapuOff();

private:
    void show(bool out);
};

} // namespace game
