#pragma once
// A product seeker: walks to a random product for sale and idles when it
// touches one. It never takes anything and never leaves.
#include "engine/animator.hpp"
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "game/store/walker_steps.hpp"

namespace game {

class AiScript : public eng::BehaviourOf<AiScript> {
public:
    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::NavAgent> ai;
    SceneObjects produkTarget;  ///< products of its one search

    void onFirstFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;
};

} // namespace game
