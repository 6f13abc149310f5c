/*
 * Registers `namaInfo` by name during static initialisation, with no operations.
 */
#include "game/player/namaInfo.hpp"

#include "engine/operations.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<namaInfo>("namaInfo");

} // namespace game
