#pragma once
// A product: shows the look of its id, is for sale while it rests on a shelf
// surface, and pays its price by id when destroyed while for sale.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "game/core/look_by_id.hpp"

namespace game {

class Produk : public eng::BehaviourOf<Produk> {
public:
    std::string name;                           ///< the product id, "0" to "25"
    std::vector<eng::Ref<eng::SceneObject>> rakOBJ;  ///< the looks, indexed by id (template)

    static constexpr int kKinds = 26;

    void onCreate() override;
    /// Every frame (run for all products by IdSteps, which reads the scene's
    /// versions once for all of them): shows the look of the id, unless
    /// `lookHolds` (then the step would change nothing).
    bool lookHolds(uint64_t structure, uint64_t activation) const {
        return shownLook_.holdsAt(structure, activation, rakOBJ, name);
    }
    void lookStep(uint64_t structure, uint64_t activation) {
        if (!lookHolds(structure, activation)) showLookAnew(shownLook_, world(), rakOBJ, name, idNumber(name));
    }
    void onContactBegin(eng::SceneObject& other) override;
    void onContactEnd(eng::SceneObject& other) override;
    void onDestroy() override;

private:
    LookMemo shownLook_;
};

/// The sale price of a product id (compared as exact text), or none.
std::optional<float> salePrice(std::string_view id);

} // namespace game
