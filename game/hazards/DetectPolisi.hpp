#pragma once
// A police officer's detection zone: the player who comes close is chased for
// 5 to 14 seconds, the zone growing while the chase lasts. Leaving the grown
// zone ends the chase at once; so does the end of any chase's time, even an
// older one's. The officer keeps the chase's speed afterwards.
#include "engine/animator.hpp"
#include "engine/behaviour.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"
#include "game/store/walker_steps.hpp"

namespace game {

class DetectPolisi : public eng::BehaviourOf<DetectPolisi> {
public:
    eng::Ref<eng::NavAgent> ai;        ///< the officer's agent
    eng::Ref<eng::Animator> anim;      ///< the officer's animator; boolean "run"
    eng::Ref<eng::BoxCollider> box;    ///< the detection volume whose size changes

    static inline const eng::Vec3 kRestingSize{1.5f, 1.5f, 0.3f};
    static inline const eng::Vec3 kChasingSize{8, 8, 0.3f};
    static constexpr float kChaseSpeed = 10;
    static constexpr int kChaseMin = 5, kChaseMax = 14;
    static constexpr const char* kRunParameter = "run";

    void onTriggerEnter(eng::SceneObject& other) override;
    void onTriggerLeave(eng::SceneObject& other) override;

    bool chasing() const { return anim && anim->getBool(kRunParameter); }

private:
    eng::Sequence chaseTime();
    void endChase();

    SceneObjects jalan_;   ///< the waypoints of the last search (the zone's own)
};

} // namespace game
