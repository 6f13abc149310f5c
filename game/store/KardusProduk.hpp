#pragma once
// A product box: on its first contact with the shop floor it bursts into
// ten loose products (or cigarette packs) of its id, stacked one above the
// other so that they fall apart, and disappears.
#include <array>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class KardusProduk : public eng::BehaviourOf<KardusProduk> {
public:
    eng::Ref<eng::SceneObject> produkDijual;  ///< what it unpacks: a product or a pack template
    std::string jenisTypeNamaProduk;          ///< the id the unpacked copies get
    std::string jenis;                        ///< "rokok" for a box of packs, anything else for products

    /// How far the box climbs before each copy is made; the steps add up.
    static constexpr std::array<float, 10> kHeightSteps{0, 0.4f, 0.6f, 0.7f, 1, 1.2f, 1.3f, 0.3f, 0.2f, 0.1f};

    void onContactBegin(eng::SceneObject& other) override;

private:
    void nameContents();
    void burst();
};

} // namespace game
