#pragma once
// Copies the sensitivity slider into the look speed of the controllers
// every frame, so the slider wins over the menu's presets; the phone's touch
// rigs take it on their own scale (touch_look_speed).
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

class sensivitasSystem : public eng::BehaviourOf<sensivitasSystem> {
public:
    eng::Ref<eng::Slider> sensi;   ///< the sensitivity slider, wired in the scene

    void onFrame() override;
};

} // namespace game
