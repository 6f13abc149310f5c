#pragma once
// The shop's money: one instance holds the balance, shows it on the money
// label and mirrors it into the preference store every frame.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace eng { class Scene; }

namespace game {

class uangSystem : public eng::BehaviourOf<uangSystem> {
public:
    float uang = 0;                    ///< the balance, in whole currency units
    eng::Ref<eng::TextLabel> uangtxt;  ///< the money display

    void onFirstFrame() override;
    void onFrame() override;
};

/// The purchase rule every seller shares: money at least the price is enough,
/// and the price is taken only when the test passed. False (and nothing
/// taken) when the money is short or the scene has no money holder.
bool tryPay(eng::Scene& scene, float price);

/// An income: adds to the money of the scene's holder, if there is one.
void addMoney(eng::Scene& scene, float amount);

} // namespace game
