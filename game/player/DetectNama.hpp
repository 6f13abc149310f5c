#pragma once
// The name and price label: a trigger box in front of the player that shows
// what a named thing is and what it costs while the thing is in the box. The
// hand switches the box off while it carries something, so the carried thing
// does not label itself.
#include "engine/behaviour.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

class DetectNama : public eng::BehaviourOf<DetectNama> {
public:
    eng::Ref<eng::TextLabel> NamaInfo;   ///< the label, wired in the scene
    eng::Ref<eng::BoxCollider> detek;    ///< this object's own trigger box

    void onFirstFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;
    void onTriggerLeave(eng::SceneObject& other) override;
};

} // namespace game
