#pragma once
// The ball throw. On the stall, the hand's press buys a set of four balls;
// on each ball (a copy of the stall's template) the first target it meets
// pays that target's prize, and the ball vanishes a second later.
#include <array>

#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "game/town/town_layout.hpp"

namespace game {

class bolaLempar : public eng::BehaviourOf<bolaLempar> {
public:
    float h1 = 0, h2 = 0, h3 = 0, h4 = 0, h5 = 0;   ///< prizes by target type
    bool ready = false;                               ///< on a ball: it has scored
    bool cd = false;                                  ///< on the stall: cooling down
    eng::Ref<eng::SceneObject> bola;                  ///< on the stall: the ball template

    static constexpr float kHarga = 200;
    static constexpr float kCooldownStageSeconds = 1.0f;
    static constexpr float kVanishSeconds = 1.0f;
    /// Where the four balls of a set appear, in order, unturned.
    static const std::array<eng::Vec3, 4> kBallPlaces;

    void onTriggerEnter(eng::SceneObject& other) override;

    void beliBola();
    void lagiCD();
    void readyy();
    void ilangin();

    /// The prize of a target type and whether it is paid with the money cue;
    /// nothing for a type outside 1 to 5.
    struct Prize {
        bool paid = false;
        float amount = 0;
        bool moneyCue = false;
    };
    Prize prizeFor(float type) const;
};

} // namespace game
