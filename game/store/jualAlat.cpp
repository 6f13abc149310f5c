/*
 * Sells a tool once: a paid press stores 1 under typeProduk and removes the stand, and later
 * stands for that tool remove themselves at their first frame.
 */
#include "game/store/jualAlat.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/store/alatManager.hpp"
#include "game/store/stock_purchase.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<jualAlat>(
    "jualAlat", {LAPAK_OP(jualAlat, BuyProduk), LAPAK_OP(jualAlat, lagiCD), LAPAK_OP(jualAlat, ready)});

void jualAlat::onFirstFrame() {
    if (owned()) world().destroy(object());
}

void jualAlat::BuyProduk() {
    if (cd) return;
    if (payOrRefuse(world(), hargaProduk)) {
        prefs().setFloat(typeProduk, 1);
        if (auto* tools = world().findFirst<alatManager>()) tools->showToolButton();
        if (auto* n = notifier(world())) n->ntoifBeliProduk();
        world().destroy(object());
    }
    // Destruction waits for the end of the frame, so after a sale this still runs on a live
    // object. After a refusal it keeps a held key from retrying every frame.
    lagiCD();
}

void jualAlat::lagiCD() { startStandCooldown(*this, cd); }

void jualAlat::ready() { cd = false; }

bool jualAlat::owned() const { return prefs().getFloat(typeProduk) == 1; }

} // namespace game
