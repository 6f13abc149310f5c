/*
 * Copies the optional line into its label on each frame, so a reset line blanks the label.
 */
#include "game/core/LogGame.hpp"

#include "engine/operations.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<LogGame>("LogGame");

void LogGame::onFrame() {
    if (txtLog) txtLog->text = log.value_or("");
}

} // namespace game
