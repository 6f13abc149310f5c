/*
 * Empties the player's hand when the pack it is carrying is destroyed.
 */
#include "game/store/tipeRokok.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/player/PlayerRayCast.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<tipeRokok>("tipeRokok");

void tipeRokok::onDestroy() {
    auto* hand = world().findFirst<PlayerRayCast>();
    // Both tests are needed: the hand must be carrying something, and that thing must be this
    // pack.
    if (hand && hand->apakahBawaBarang && hand->barangYangSedangDiPegang.get() == object()) hand->TaruhBarang();
}

} // namespace game
