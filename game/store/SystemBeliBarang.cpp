#include "game/store/SystemBeliBarang.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "game/decor/Fish.hpp"
#include "game/shell/MenuSystem.hpp"
#include "game/store/stock_purchase.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<SystemBeliBarang>(
    "SystemBeliBarang", {LAPAK_OP(SystemBeliBarang, klikBeliProduk), LAPAK_OP(SystemBeliBarang, stopGantiHarga)});

void SystemBeliBarang::onFrame() {
    nameItems();
    if (hargaTXT) hargaTXT->text = "$" + eng::plainDecimal(hargaBarang);
    // Every button redraws on every frame of the period, so the price that
    // stands is the last one drawn; the label shows it from the next frame.
    auto* menu = world().findFirst<MenuSystem>();
    if (menu && menu->GantiHarga) {
        const PriceBand band = DiToko ? kShopBand : kCheapBand;
        hargaBarang = static_cast<float>(random().range(band.lo, band.hi));
        invoke("stopGantiHarga", kPriceChangeSeconds);
    }
}

void SystemBeliBarang::klikBeliProduk() {
    if (!payOrRefuse(world(), hargaBarang)) return;
    if (!Produk) return;
    nameItems();
    for (float x : kDeliveryX) world().instantiate(*Produk, eng::Vec3(x, kDeliveryY, kDeliveryZ), eng::Quat(1, 0, 0, 0));
}

void SystemBeliBarang::stopGantiHarga() {
    if (auto* menu = world().findFirst<MenuSystem>()) menu->GantiHarga = false;
}

void SystemBeliBarang::nameItems() {
    if (!Produk) return;
    if (auto* fish = Produk->get<Fish>()) fish->name = nama1;
}

} // namespace game
