#pragma once
// The shop zone with gates that open and close with the time of day: night
// gates stand at night, the day gate by day, none before the clock has named
// a phase. Walking in shows the zone's page and frees the cursor.
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class triggerBeliToko : public eng::BehaviourOf<triggerBeliToko> {
public:
    eng::Ref<eng::SceneObject> pageToko;
    eng::Ref<eng::SceneObject> pageTokoPC;
    std::vector<eng::Ref<eng::SceneObject>> gerbangMalam;           ///< the first four are switched
    std::vector<eng::Ref<eng::SceneObject>> gerbangPagiSiangSore;   ///< the first one is switched

    static constexpr size_t kNightGates = 4;

    void onFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;

    /// Hides both pages and locks the cursor.
    void close();
};

} // namespace game
