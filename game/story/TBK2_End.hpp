#pragma once
// The child with the rival gang's threat, once the weapons are paid for: its
// message ends the chapter.
#include <span>

#include "game/story/StoryCharacter.hpp"

namespace game {

class TBK2_End : public eng::BehaviourOf<TBK2_End, StoryCharacter> {
public:
    /// The closing status; it begins and ends with a blank.
    static constexpr const char* kCoomingSoon = "( Cooming Soon 1.4) ";

    void onFirstFrame() override;

    static std::span<const TalkStep<TBK2_End>> talk();

protected:
    eng::Sequence chatUI() override { return playTalk(*this, talk()); }
};

} // namespace game
