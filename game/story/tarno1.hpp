#pragma once
// The child near the shop: tells the player that a crowd dressed in purple
// has sealed the shop, then the gang's seal and the mission button appear.
#include <span>

#include "game/story/StoryCharacter.hpp"

namespace game {

class tarno1 : public eng::BehaviourOf<tarno1, StoryCharacter> {
public:
    eng::Ref<eng::SceneObject> tokoDisegelGeng;      ///< the gang's seal on the shop
    eng::Ref<eng::SceneObject> tombolYTMisi;         ///< the mission button, shown once the child has talked
    eng::Ref<eng::SceneObject> tarnodepanLapakria;   ///< the boss in front of the shop

    void onFirstFrame() override;

    static std::span<const TalkStep<tarno1>> talk();

protected:
    eng::Sequence chatUI() override { return playTalk(*this, talk()); }
};

} // namespace game
