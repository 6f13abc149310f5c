#pragma once
// Boss and deputy at the gang base: hand the player 5000 to buy forty beef,
// count the beef brought in, and after the fortieth leave for the shop front.
#include <span>

#include "game/story/StoryCharacter.hpp"

namespace game {

class TdanBMarkas : public eng::BehaviourOf<TdanBMarkas, StoryCharacter> {
public:
    bool modeDaging = false;   ///< the beef request is open
    bool cek = false;          ///< a second talk-started flag, set with `gas`
    float daging = 0;          ///< beef handed over

    static constexpr const char* kDagingSapi = "19";   ///< the beef's product id
    static constexpr float kUangDaging = 5000;
    static constexpr float kSetelahDagingDelay = 2;

    void onFirstFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;

    /// Starts the after-beef talk.
    void setelahMisiDaging();

    static std::span<const TalkStep<TdanBMarkas>> talk();
    static std::span<const TalkStep<TdanBMarkas>> afterBeefSteps();

protected:
    eng::Sequence chatUI() override { return playTalk(*this, talk()); }

private:
    void takeBeef(eng::SceneObject& beef);
};

} // namespace game
