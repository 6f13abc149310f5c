#pragma once
// A passer-by: wanders from waypoint to waypoint and never stops. It carries
// the customer's fields but uses only its animator, agent and waypoints.
#include "engine/animator.hpp"
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "game/store/walker_steps.hpp"

namespace game {

class aiJalanJalan : public eng::BehaviourOf<aiJalanJalan> {
public:
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::NavAgent> robot;
    SceneObjects produk;              ///< not used
    SceneObjects jalan;               ///< waypoints of the last waypoint search
    float timerPesen = 0;             ///< not used
    float buka = 0;                   ///< not used
    bool isorder = false;             ///< not used
    eng::Ref<eng::SceneObject> awal;  ///< not used

    void onCreate() override;
    void onFirstFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;
};

} // namespace game
