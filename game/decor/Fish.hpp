#pragma once
// Budget PC goods: show the material of their id and sell like products from
// a shelf surface, for a random price from 20 to 29.
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/render.hpp"

namespace game {

class Fish : public eng::BehaviourOf<Fish> {
public:
    std::string name;                                  ///< the id, "1" to "10"; empty when made
    std::vector<std::shared_ptr<eng::Material>> produk;  ///< entry i is the look of id i+1 (template)
    eng::Ref<eng::MeshRenderer> mesh;                  ///< the renderer whose material is set (template)

    static constexpr int kLooks = 10;
    static constexpr int kLeastPrice = 20, kPriceSpread = 9;

    void onCreate() override;
    void onFrame() override;
    void onContactBegin(eng::SceneObject& other) override;
    void onContactEnd(eng::SceneObject& other) override;
    void onDestroy() override;
};

} // namespace game
