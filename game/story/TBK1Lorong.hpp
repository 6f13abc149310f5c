#pragma once
// The alley meeting: the boss and his deputy meet the weapons trader, who
// has named his price; the boss asks the player to bring the money to the
// base.
#include <span>

#include "game/story/StoryCharacter.hpp"

namespace game {

class TBK1Lorong : public eng::BehaviourOf<TBK1Lorong, StoryCharacter> {
public:
    static std::span<const TalkStep<TBK1Lorong>> talk();

protected:
    eng::Sequence chatUI() override { return playTalk(*this, talk()); }
};

} // namespace game
