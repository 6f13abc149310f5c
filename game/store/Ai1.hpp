#pragma once
// The top-up customer: wanders, and after 50 to 99 seconds walks to the
// top-up spot, where it calls out and waits, tagged "ff", until the top-up
// page serves it. Its departure pays for the top-up. It has no stay limit.
#include "engine/animator.hpp"
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/sequence.hpp"
#include "game/core/polled_pref.hpp"
#include "game/store/walker_steps.hpp"

namespace game {

class Ai1 : public eng::BehaviourOf<Ai1> {
public:
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::NavAgent> robot;
    SceneObjects jalan;               ///< waypoints of the last waypoint search
    eng::Ref<eng::SceneObject> topup; ///< the top-up spot once found
    float bukaTutupToko = 0;          ///< not used by any step
    float buka = 0;                   ///< copy of "toko", refreshed every frame

    static constexpr int kFirstTopUpMin = 50, kFirstTopUpMax = 99;
    static constexpr float kSecondChoiceDelay = 3;
    static constexpr float kTopUpPrice = 10;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;
    void onDestroy() override;

private:
    /// After 50 to 99 seconds, the top-up spot, open shop or not.
    eng::Sequence firstTopUpWalk();
    /// The waypoint rule once more, three seconds later.
    eng::Sequence secondRouteChoice();
    /// While the shop is open the top-up spot, otherwise a waypoint.
    void chooseRoute();
    /// Finds the top-up spot and walks there; with none, a waypoint instead.
    void headForTopUp();

    PolledFloat toko_;
};

} // namespace game
