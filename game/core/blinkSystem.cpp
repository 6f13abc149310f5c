/*
 * Registers the flash feed by name, with Despawn as its listed operation.
 */
#include "game/core/blinkSystem.hpp"

#include "engine/operations.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<blinkSystem>("blinkSystem", {LAPAK_OP(blinkSystem, Despawn)});

} // namespace game
