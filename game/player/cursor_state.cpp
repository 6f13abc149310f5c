/*
 * Sets the lock and visibility flags as opposite pairs, so a locked cursor is hidden.
 */
#include "game/player/cursor_state.hpp"

#include "engine/application.hpp"

namespace game {

void freeCursor(eng::Application& app) {
    app.cursorLocked = false;
    app.cursorVisible = true;
}

void lockCursor(eng::Application& app) {
    app.cursorLocked = true;
    app.cursorVisible = false;
}

} // namespace game
