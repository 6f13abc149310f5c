#pragma once
// A product stand: pressed by the hand, it sells one product box and
// delivers it at the stand, where it falls and bursts on the shop floor.
#include <string>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class beliProduk : public eng::BehaviourOf<beliProduk> {
public:
    eng::Ref<eng::SceneObject> ProdukPrefab;  ///< the box template (carries a KardusProduk)
    std::string typeProduk;                   ///< the product id the delivered box unpacks
    float hargaProduk = 0;                    ///< the price of one box
    bool cd = false;                          ///< cool-down: presses are ignored while set

    /// Buys one box; presses during the cool-down are ignored.
    void BuyProduk();
    void lagiCD();  ///< starts the cool-down
    void ready();   ///< ends the cool-down

private:
    void deliverBox();
};

} // namespace game
