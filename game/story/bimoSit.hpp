#pragma once
// The future deputy, seated in the town: agrees to go to the gang's leader
// at the haunted house, then leaves for good.
#include <span>

#include "game/story/StoryCharacter.hpp"

namespace game {

class bimoSit : public eng::BehaviourOf<bimoSit, StoryCharacter> {
public:
    static std::span<const TalkStep<bimoSit>> talk();

protected:
    eng::Sequence chatUI() override { return playTalk(*this, talk()); }
};

} // namespace game
