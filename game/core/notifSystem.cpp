/*
 * Registers the feed with Despawn, which showHead schedules by name.
 */
#include "game/core/notifSystem.hpp"

#include "engine/operations.hpp"

namespace game {

static const bool registered =
    eng::registerBehaviour<notifSystem>("notifSystem", {LAPAK_OP(notifSystem, Despawn)});

} // namespace game
