#include "game/store/beliProduk.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/autoplay/shop_stats.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/store/KardusProduk.hpp"
#include "game/store/stock_purchase.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<beliProduk>(
    "beliProduk", {LAPAK_OP(beliProduk, BuyProduk), LAPAK_OP(beliProduk, lagiCD), LAPAK_OP(beliProduk, ready)});

void beliProduk::BuyProduk() {
    if (cd) return;
    if (payOrRefuse(world(), hargaProduk)) deliverBox();
    // A refused press blocks the stand too: a held key must not retry every frame.
    lagiCD();
}

void beliProduk::lagiCD() { startStandCooldown(*this, cd); }

void beliProduk::ready() { cd = false; }

void beliProduk::deliverBox() {
    if (ProdukPrefab) {
        // The id goes into the template, so the copy made next carries it.
        if (auto* box = ProdukPrefab->get<KardusProduk>()) box->jenisTypeNamaProduk = typeProduk;
        world().instantiate(*ProdukPrefab, object()->position(), eng::Quat(1, 0, 0, 0));
        ++ShopStats::current().boxesBought;
    }
    if (auto* n = notifier(world())) n->ntoifBeliProduk();
}

} // namespace game
