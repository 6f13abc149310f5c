#pragma once
// A thief: wanders between the outside waypoints and, on reaching one, now
// and then turns towards a loose or a shelved product. A product it touches
// is stolen: it vanishes unpaid and the thief laughs and walks off. A thief
// that does not reach its product within 3 seconds turns to a waypoint.
#include "engine/animator.hpp"
#include "engine/audio.hpp"
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/sequence.hpp"
#include "game/store/walker_steps.hpp"

namespace game {

class Pencuri : public eng::BehaviourOf<Pencuri> {
public:
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::NavAgent> robot;
    SceneObjects produk;                         ///< candidate products of the last search
    SceneObjects jalan;                          ///< waypoints of the last search
    eng::Ref<eng::AudioSource> ngakakKecurianSFX;  ///< the laugh after each theft

    static constexpr float kShelfTurnAway = 1;   ///< seconds after touching a shelf
    static constexpr float kTargetTime = 3;      ///< seconds to reach a chosen product

    void onCreate() override;
    void onFirstFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;

private:
    void steal(eng::SceneObject& product);
    /// At a waypoint: a loose product with chance 1/6, a shelved one with 1/6.
    void chooseTarget();
    /// Heads for a random object of the tag; a waypoint when there is none.
    void headForTagOrWaypoint(const char* tag);
    void headForWaypoint();
    eng::Sequence waypointAfter(float seconds);
};

} // namespace game
