#pragma once
// The scooter that rides by itself to its parking place at the start of the
// scene, its two wheels turning until it gets there.
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class vespa : public eng::BehaviourOf<vespa> {
public:
    eng::Ref<eng::NavAgent> ai;                     ///< its own agent, taken at the first frame
    std::vector<eng::Ref<eng::SceneObject>> roda;   ///< the wheels; elements 0 and 1 turn
    bool rodaBerputar = false;                      ///< the wheels turn
    eng::Ref<eng::SceneObject> targetParkir;        ///< the object tagged "parkir"

    /// Degrees a wheel turns each frame (per frame, not per second).
    static constexpr float kWheelTurn = 10;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;
};

} // namespace game
