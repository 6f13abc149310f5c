#pragma once
// The shop's money: one instance holds the balance, shows it on the money
// label and mirrors it into the preference store every frame.
#include <cstdint>
#include <string>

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

private:
    // The balance rarely changes from one frame to the next: its text is
    // built again only for a new balance, and the store is written only when
    // the balance or the store changed since the last write.
    float shown_ = 0;
    std::string shownText_;
    bool hasText_ = false;
    float kept_ = 0;
    uint64_t keptAt_ = 0;   ///< the store's change count after the last write; 0: never
};

/// The purchase rule every seller shares: money at least the price is enough,
/// and the price is taken only when the test passed. False (and nothing
/// taken) when the money is short or the scene has no money holder.
bool tryPay(eng::Scene& scene, float price);

/// An income: adds to the money of the scene's holder, if there is one.
void addMoney(eng::Scene& scene, float amount);

} // namespace game
