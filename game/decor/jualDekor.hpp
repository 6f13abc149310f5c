#pragma once
// A decoration seller counter: pressed by the hand on every frame a pick-up
// key is held, it sells one decoration kind at one price and delivers the
// piece at one of two fixed points. Every attempt, paid or refused, leaves the
// counter dead for 2 seconds, so a held key buys one piece every 2 seconds.
#include <array>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class jualDekor : public eng::BehaviourOf<jualDekor> {
public:
    eng::Ref<eng::SceneObject> dekor;  ///< the decoration template (carries a Foto)
    std::string typeDekor;             ///< the decoration id this counter sells
    float harga = 0;                   ///< the price
    float toko = 0;                    ///< the delivery point: 0 or 1; any other value delivers nothing
    bool cd = false;                   ///< cool-down: presses are ignored while set

    /// Where the pieces land, by `toko`; no rotation.
    static constexpr std::array<eng::Vec3, 2> kDeliveryPoints{{{-392.21f, 9.24f, -491.63f}, {-349.591f, 8.3f, -456.79f}}};
    /// Each of the two chained stages of the cool-down.
    static constexpr float kCooldownStageSeconds = 1.0f;

    /// The purchase; silent and free while cooling down.
    void beliDekor();
    void lagiCD();  ///< second stage of the cool-down
    void ready();   ///< ends the cool-down
};

} // namespace game
