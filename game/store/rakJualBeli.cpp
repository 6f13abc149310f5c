/*
 * Turns each shelf button into one shared purchase that takes the kind's price, names the shelf
 * template and copies it at the fixed delivery point.
 */
#include "game/store/rakJualBeli.hpp"

#include <string>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/store/Rak.hpp"
#include "game/store/stock_purchase.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<rakJualBeli>(
    "rakJualBeli",
    {LAPAK_OP(rakJualBeli, klikBeliRak1), LAPAK_OP(rakJualBeli, klikBeliRak2), LAPAK_OP(rakJualBeli, klikBeliRak3)});

void rakJualBeli::klikBeliRak1() { buyShelf(0); }
void rakJualBeli::klikBeliRak2() { buyShelf(1); }
void rakJualBeli::klikBeliRak3() { buyShelf(2); }

// kind must be 0 to 2: it indexes hargaRak and, as text, becomes the shelf's name, so klikBeliRak2
// pays hargaRak[1] and names the shelf "1".
void rakJualBeli::buyShelf(int kind) {
    if (!payOrRefuse(world(), hargaRak[static_cast<size_t>(kind)])) return;
    if (!rakObject) return;
    if (auto* rak = rakObject->get<Rak>()) rak->name = std::to_string(kind);
    world().instantiate(*rakObject, eng::Vec3(kDeliveryX, kDeliveryY, kDeliveryZ), eng::Quat(1, 0, 0, 0));
}

} // namespace game
