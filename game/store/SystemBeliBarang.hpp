#pragma once
// An item button of the stock ordering page: sells ten budget PC goods at
// once, delivered along a fixed row, at a price that is drawn anew within the
// button's band whenever the game raises its price-change flag.
#include <array>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/ui.hpp"

namespace game {

class SystemBeliBarang : public eng::BehaviourOf<SystemBeliBarang> {
public:
    eng::Ref<eng::SceneObject> Produk;   ///< the item template (carries a Fish)
    eng::Ref<eng::TextLabel> hargaTXT;   ///< shows the current price
    std::string nama1;                   ///< the item id given to delivered items
    float hargaBarang = 0;               ///< the current price
    bool DiToko = false;                 ///< price band: 100 to 179 when set, 30 to 79 otherwise

    /// A whole-number price band, both ends included.
    struct PriceBand {
        int lo, hi;
    };
    static constexpr PriceBand kShopBand{100, 179};
    static constexpr PriceBand kCheapBand{30, 79};
    /// How long the price-change flag stays raised once a button has seen it.
    static constexpr float kPriceChangeSeconds = 0.1f;
    /// Where the ten items land, in delivery order.
    static constexpr std::array<float, 10> kDeliveryX{-437.631f, -437.3381f, -437.0381f, -436.7381f, -436.4381f,
                                                      -436.1381f, -435.9381f, -435.6381f, -435.3381f, -435.0381f};
    static constexpr float kDeliveryY = 11.08f, kDeliveryZ = -458.248f;

    void onFrame() override;
    /// Buys ten items; no message and no cool-down.
    void klikBeliProduk();
    /// Ends the price-change period: lowers the game's price-change flag.
    void stopGantiHarga();

private:
    void nameItems();
};

} // namespace game
