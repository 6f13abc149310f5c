#pragma once
// The shelf shop's buttons: each sells one shelf of its kind, delivered at a
// fixed point in front of the shop.
#include <array>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class rakJualBeli : public eng::BehaviourOf<rakJualBeli> {
public:
    std::array<float, 3> hargaRak{};      ///< the prices of shelf kinds "0", "1" and "2"
    eng::Ref<eng::SceneObject> rakObject; ///< the shelf template (carries a Rak)

    static constexpr float kDeliveryX = -347.46f, kDeliveryY = 18, kDeliveryZ = -454.3075f;

    void klikBeliRak1();  ///< buys a shelf of kind "0"
    void klikBeliRak2();  ///< buys a shelf of kind "1"
    void klikBeliRak3();  ///< buys a shelf of kind "2"

private:
    void buyShelf(int kind);
};

} // namespace game
