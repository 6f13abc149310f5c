#pragma once
// Saves the world every few minutes of play, so that a crash costs at most
// that much shelving. It counts game time only while the player is in the
// world (after Play, not while paused); the preference "autoSave" = 0
// switches it off. It saves through SavePC, so the player sees the message.
#include "engine/behaviour.hpp"

namespace game {

class AutoSave : public eng::BehaviourOf<AutoSave> {
public:
    float interval = 300;   ///< seconds of play between two saves
    float elapsed = 0;      ///< seconds of play since the last one

    void onFrame() override;
};

} // namespace game
