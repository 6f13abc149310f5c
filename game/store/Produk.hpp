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
#include "game/core/id_text.hpp"
#include "game/core/look_by_id.hpp"
#include "game/store/id_steps.hpp"

namespace game {

class Produk : public eng::BehaviourOf<Produk> {
public:
    IdText name{this};                          ///< the product id, "0" to "25"
    std::vector<eng::Ref<eng::SceneObject>> rakOBJ;  ///< the looks, indexed by id (template)

    static constexpr int kKinds = 26;

    void onCreate() override;
    /// Run by IdSteps (which reads the scene's versions once for all
    /// products) when the id changed or the scene showed, hid, created or
    /// destroyed anything: shows the look of the id, unless `lookHolds` (then
    /// the step would change nothing).
    bool lookHolds(uint64_t structure, uint64_t activation) const {
        return shownLook_.holdsAt(structure, activation, rakOBJ, name) || shownLook_.stillShows(rakOBJ, name);
    }
    void lookStep(uint64_t structure, uint64_t activation) {
        if (!lookHolds(structure, activation)) showLookAnew(shownLook_, world(), rakOBJ, name, idNumber(name));
    }
    /// The id or `enabled` changed: IdSteps runs the look and the label anew.
    void onSettingChanged() override;
    void onContactBegin(eng::SceneObject& other) override;
    void onContactEnd(eng::SceneObject& other) override;
    void onDestroy() override;

private:
    friend class IdSteps;
    LookMemo shownLook_;
    IdStepsMark idStepsMark_;
};

/// The sale price of a product id (compared as exact text), or none.
std::optional<float> salePrice(std::string_view id);

} // namespace game
