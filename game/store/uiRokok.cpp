/*
 * Registers uiRokok by name with no operations, as it only holds a reference.
 */
#include "game/store/uiRokok.hpp"

#include "engine/operations.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<uiRokok>("uiRokok");

} // namespace game
