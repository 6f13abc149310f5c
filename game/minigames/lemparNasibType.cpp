/*
 * Registers the behaviour whose type number bolaLempar reads from a target.
 */
#include "game/minigames/lemparNasibType.hpp"

#include "engine/operations.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<lemparNasibType>("lemparNasibType");

} // namespace game
