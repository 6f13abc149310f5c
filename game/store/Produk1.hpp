#pragma once
// A cigarette pack: shows the look of its id. It has no price of its own;
// the cigarette buyer pays for it.
#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "game/core/look_by_id.hpp"

namespace game {

class Produk1 : public eng::BehaviourOf<Produk1> {
public:
    std::string name;                                 ///< the pack id, a decimal text
    std::vector<eng::Ref<eng::SceneObject>> produk;   ///< the looks, indexed by id (template)

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    LookMemo shownLook_;
};

} // namespace game
