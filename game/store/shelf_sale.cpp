/*
 * Keeps the for-sale state of a thing in its tag alone and settles the sale, counting shelvings
 * and sales in ShopStats.
 */
#include "game/store/shelf_sale.hpp"

#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/core/uangSystem.hpp"
#include "game/autoplay/shop_stats.hpp"

namespace game {

void retagOnShelfContact(eng::SceneObject& self, const eng::SceneObject& other, bool began) {
    if (other.tag != tags::rakProduk) return;
    // Tested before the tag changes: a thing already tagged produk that touches another shelf
    // surface is not counted twice.
    if (began && self.tag != tags::produk) ++ShopStats::current().productsShelved;
    self.tag = began ? tags::produk : tags::out;
}

bool isForSale(const eng::SceneObject& thing) { return thing.tag == tags::produk; }

void paySale(eng::Scene& scene, std::optional<float> amount) {
    ++ShopStats::current().productsSold;
    if (amount) addMoney(scene, *amount);
    if (auto* n = notifier(scene)) n->notifProdukTerjual();
}

} // namespace game
