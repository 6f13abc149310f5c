#pragma once
// The take hint ("[Klik Kiri] Ambil   [E] Pasang") shows only when it
// applies: while the player is in play, carries nothing and looks at a thing
// the hand can take. Its page stays as the zones show or hide it; this only
// switches the label on it.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

class PlayerRayCast;

class TakeHint : public eng::BehaviourOf<TakeHint> {
public:
    eng::Ref<PlayerRayCast> hand;   ///< whose targets decide

    /// After the hand's looking step, so it follows this frame's target.
    void onAfterFrame() override;
};

} // namespace game
