#pragma once
// The weapons trader at the base: asks for the money, and once the player
// comes back with more than the price, takes it and promises the weapons.
#include <span>

#include "game/story/StoryCharacter.hpp"

namespace game {

class TBK2_Markas : public eng::BehaviourOf<TBK2_Markas, StoryCharacter> {
public:
    bool modeNgemis = false;   ///< the payment is awaited

    /// The price of the weapons; the money must be strictly more.
    static constexpr float kHarga = 15000;

    void onFirstFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;

    /// Starts the after-payment talk.
    void sudahNgasihDuit();

    static std::span<const TalkStep<TBK2_Markas>> talk();
    static std::span<const TalkStep<TBK2_Markas>> afterPaymentTalk();

protected:
    eng::Sequence chatUI() override { return playTalk(*this, talk()); }
};

} // namespace game
