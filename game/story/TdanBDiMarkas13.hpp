#pragma once
// Boss and deputy at the gang base again: the trader sent the player; they
// pay 10000 and ask for two golden finger flowers, then send the player to
// the alley meeting.
#include <span>

#include "game/story/StoryCharacter.hpp"

namespace game {

class TdanBDiMarkas13 : public eng::BehaviourOf<TdanBDiMarkas13, StoryCharacter> {
public:
    float bunga = 0;   ///< golden finger flowers handed over

    static constexpr const char* kBungaJariEmas = "4";   ///< the golden finger flower's decoration id
    static constexpr float kBungaDiminta = 2;
    static constexpr float kBekal = 10000;

    void onTriggerEnter(eng::SceneObject& other) override;

    /// Starts the thank-you talk.
    void sudahNgasihBunga();

    static std::span<const TalkStep<TdanBDiMarkas13>> talk();
    static std::span<const TalkStep<TdanBDiMarkas13>> thankYouSteps();

protected:
    eng::Sequence chatUI() override { return playTalk(*this, talk()); }

private:
    void takeFlower(eng::SceneObject& piece);
};

} // namespace game
