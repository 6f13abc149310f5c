#pragma once
// The magician, beside the errands of the gang: wants to show a vanishing
// trick, asks for ten red hairs hidden about the town, pays for them and
// vanishes for good.
#include <span>

#include "game/story/StoryCharacter.hpp"

namespace game {

class badutAjaib : public eng::BehaviourOf<badutAjaib, StoryCharacter> {
public:
    float totalRambut = 0;                 ///< red hairs handed over (not stored)
    eng::Ref<eng::SceneObject> rambutOBJ;  ///< the ten hairs to find, hidden until the talk asks for them

    /// Hairs the trick needs; the scene's `rambutOBJ` holds exactly this many.
    static constexpr float kTarget = 10;
    static constexpr float kImbalan = 4000;

    void onFirstFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;

    /// Starts the reward talk.
    void selesaiRambut();

    static std::span<const TalkStep<badutAjaib>> talk();
    static std::span<const TalkStep<badutAjaib>> rewardTalk();

protected:
    eng::Sequence chatUI() override { return playTalk(*this, talk()); }
};

} // namespace game
