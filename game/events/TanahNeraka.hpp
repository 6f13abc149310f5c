#pragma once
// The hell ground under the town: whatever reaches it, the player too, is
// sent back to the hell point at once, with a message.
#include "engine/behaviour.hpp"
#include "engine/scene_object.hpp"

namespace game {

class TanahNeraka : public eng::BehaviourOf<TanahNeraka> {
public:
    void onTriggerEnter(eng::SceneObject& other) override;

    /// The object a collider belongs to as a whole: the nearest object up
    /// from it that carries a body or a character, else the object itself.
    static eng::SceneObject& bodyOf(eng::SceneObject& collider);
};

} // namespace game
