#pragma once
// Boss and recruit meet at the haunted house: the recruit joins the gang as
// its deputy, and the two leave for the base.
#include <span>

#include "game/story/StoryCharacter.hpp"

namespace game {

class TarnoDanBimoDiRumahAngker : public eng::BehaviourOf<TarnoDanBimoDiRumahAngker, StoryCharacter> {
public:
    static std::span<const TalkStep<TarnoDanBimoDiRumahAngker>> talk();

protected:
    eng::Sequence chatUI() override { return playTalk(*this, talk()); }
};

} // namespace game
