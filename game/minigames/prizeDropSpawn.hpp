#pragma once
// Drops a prize crate at one of three drop points every 8 minutes, while
// fewer than three untouched crates lie about.
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class prizeDropSpawn : public eng::BehaviourOf<prizeDropSpawn> {
public:
    eng::Ref<eng::SceneObject> prizeDropOBJ;          ///< the crate template (carries a PrizeDrop)
    std::vector<eng::Ref<eng::SceneObject>> spawn;    ///< the drop points; entries 0 to 2 are used

    static constexpr float kInterval = 480;
    /// Crates nobody touched; at this many no new one falls.
    static constexpr int kMostUntouched = 3;

    void onFirstFrame() override;

    /// Drops one crate (when there is room and a drop point) and schedules itself again.
    void spawnDrop();
    int untouchedCrates() const;
};

} // namespace game
