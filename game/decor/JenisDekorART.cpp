/*
 * Registers the marker behaviour under the name "JenisDekorART".
 */
#include "game/decor/JenisDekorART.hpp"

#include "engine/operations.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<JenisDekorART>("JenisDekorART");

} // namespace game
