#pragma once
// The decoration shop: six buttons, each selling one fixed decoration kind at
// its entry of the price table, delivered in front of the shop. No cool-down:
// every press with enough money makes one more piece.
#include <array>

#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class systemJualanDekorasi : public eng::BehaviourOf<systemJualanDekorasi> {
public:
    eng::Ref<eng::SceneObject> dekor;  ///< the decoration template (carries a Foto)
    std::array<float, 6> hargaDekor{}; ///< entry i is the price of the piece with id i+1

    /// Where every piece of the shop lands; no rotation.
    static constexpr eng::Vec3 kDelivery{-351.96f, 11.13f, -404.0f};

    void BeliBungaSuket();     ///< id "1", grass flower
    void BeliBungaJari();      ///< id "2", finger flower
    void BeliBungaPipi();      ///< id "3", cheek flower
    void BeliBungaJariEmas();  ///< id "4", golden finger flower
    void BeliSingaBatu();      ///< id "5", stone lion
    void BeliSingaEmas();      ///< id "6", golden lion

private:
    void buy(int index);
};

} // namespace game
