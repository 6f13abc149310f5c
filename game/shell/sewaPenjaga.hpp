#pragma once
// The employees page's hiring: the shop guard for a one-off fee, tested with
// "at least" and paid only then; a guard already hired is not hired again.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

class sewaPenjaga : public eng::BehaviourOf<sewaPenjaga> {
public:
    float harga = 1000;                   ///< the guard's fee
    eng::Ref<eng::TextLabel> statusTXT;   ///< what the page says of the guard
    eng::Ref<eng::Button> tombolSewa;     ///< the hire button, off once hired

    void onFrame() override;

    /// Hires the guard when the money allows; a refusal plays the refused cue.
    void klikSewa();
};

} // namespace game
