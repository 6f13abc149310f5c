#pragma once
// The paid wheel's play zone: standing in it shows the play button and frees
// the cursor; each press asks the wheel for a spin and takes the button away
// for 5 seconds, whether or not the spin was paid.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/sequence.hpp"

namespace game {

class JudiPlay : public eng::BehaviourOf<JudiPlay> {
public:
    eng::Ref<eng::SceneObject> buttonPlayJudi;   ///< the play button; hidden until the player enters

    static constexpr float kCooldownSeconds = 5;

    void onTriggerEnter(eng::SceneObject& other) override;
    void onTriggerLeave(eng::SceneObject& other) override;

    void klikButtonJudi();

private:
    eng::Sequence cooldown();
    void showButton(bool shown);
};

} // namespace game
