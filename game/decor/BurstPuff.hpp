#pragma once
// The small puff of dust a cardboard box throws when it bursts on the shop
// floor, with its thud and tear: the town's one dust emitter is moved to the
// box and played, dust and sound. A look only: the box's bursting itself is
// its own behaviour's.
#include "engine/behaviour.hpp"

namespace game {

class BurstPuff : public eng::BehaviourOf<BurstPuff> {
public:
    static constexpr const char* kEmitterName = "DebuKardus";
    static constexpr const char* kSoundClip = "sfxKardusPecah";

    void onContactBegin(eng::SceneObject& other) override;

private:
    bool puffed_ = false;
};

} // namespace game
