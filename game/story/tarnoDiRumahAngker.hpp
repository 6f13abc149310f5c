#pragma once
// The gang's boss at the haunted house, some minutes after leaving the base:
// the gang needs more members, and the player is sent to find one.
#include <span>

#include "game/story/StoryCharacter.hpp"

namespace game {

class tarnoDiRumahAngker : public eng::BehaviourOf<tarnoDiRumahAngker, StoryCharacter> {
public:
    static std::span<const TalkStep<tarnoDiRumahAngker>> talk();

protected:
    eng::Sequence chatUI() override { return playTalk(*this, talk()); }
};

} // namespace game
