#pragma once
// A shelf: shows the look of its id, "0" to "10"; any other text shows none.
#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "game/core/look_by_id.hpp"

namespace game {

class Rak : public eng::BehaviourOf<Rak> {
public:
    std::string name;                                ///< the shelf id, "0" to "10"
    std::vector<eng::Ref<eng::SceneObject>> rakOBJ;  ///< the looks, indexed by id (template)

    static constexpr int kKinds = 11;

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    LookMemo shownLook_;
};

} // namespace game
