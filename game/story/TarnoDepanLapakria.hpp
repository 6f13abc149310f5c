#pragma once
// The gang boss in front of the shop: welcomes the player into the gang and
// sends the player on to the gang base.
#include <span>

#include "game/story/StoryCharacter.hpp"

namespace game {

class TarnoDepanLapakria : public eng::BehaviourOf<TarnoDepanLapakria, StoryCharacter> {
public:
    eng::Ref<eng::SceneObject> tarnoDiMarkas;     ///< the boss at the gang base
    eng::Ref<eng::SceneObject> tarnoDiLapakria;   ///< this boss in front of the shop

    static std::span<const TalkStep<TarnoDepanLapakria>> talk();

protected:
    eng::Sequence chatUI() override { return playTalk(*this, talk()); }
};

} // namespace game
