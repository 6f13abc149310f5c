#pragma once
// Boss and deputy in front of the shop: the rival gang prepares a war, a
// weapons trader cannot be searched for; the player is sent to the shop
// computer, where the trader's video entry appears.
#include <span>

#include "game/story/StoryCharacter.hpp"

namespace game {

class TdanBDiLapakjaya13 : public eng::BehaviourOf<TdanBDiLapakjaya13, StoryCharacter> {
public:
    static std::span<const TalkStep<TdanBDiLapakjaya13>> talk();

protected:
    eng::Sequence chatUI() override { return playTalk(*this, talk()); }
};

} // namespace game
