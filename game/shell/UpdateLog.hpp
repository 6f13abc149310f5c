#pragma once
// The update-log panel: the game's short list of what changed, shown on the
// menu until the player closes it.
#include "engine/behaviour.hpp"

namespace game {

class UpdateLog : public eng::BehaviourOf<UpdateLog> {
public:
    /// Closes the panel for this run: on phones the cursor is freed for the
    /// on-screen buttons; on desktops it is left as it is.
    void klikSilang();
};

} // namespace game
