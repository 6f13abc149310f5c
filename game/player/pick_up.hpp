#pragma once
// The zone behaviour without a physics pick-up: it also frees the cursor at
// the shelf and decoration counters, hides the hand's hint panel at the
// computer, and turns a wired thing through a five-step orientation cycle.
#include "game/player/player_zones.hpp"

namespace game {

class pick_up : public eng::BehaviourOf<pick_up, PlayerZones> {
public:
    float totalreset = 0;              ///< the step of the orientation cycle
    eng::Ref<eng::SceneObject> aim;    ///< the crosshair page

    /// Plays the grab cue and sets `tf` to the cycle's next orientation.
    void rotasiReset();

protected:
    bool plain() const override { return true; }
    void setHintPanel(bool shown) override;
    void setAim(bool shown) override;
};

} // namespace game
