/*
 * Charges for one look of the gaming PC, then stamps idPc on the shared template and copies it at
 * the delivery point.
 */
#include "game/store/jualPcSultan.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/decor/PcSultan.hpp"
#include "game/store/stock_purchase.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<jualPcSultan>("jualPcSultan", {LAPAK_OP(jualPcSultan, klikBeli)});

void jualPcSultan::klikBeli() {
    auto* look = pcSultan ? pcSultan->get<PcSultan>() : nullptr;
    if (!look || !titikKirim) return;   // nothing to deliver: no money taken
    if (!payOrRefuse(world(), harga)) return;
    // Written before the copy is made, so the delivered PC carries this look.
    look->name = idPc;
    world().instantiate(*pcSultan, titikKirim->position(), titikKirim->rotation());
}

} // namespace game
