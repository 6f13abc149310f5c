#pragma once
// The gambling marker: its own object is tagged "lagiJudi" while it is in the
// gambling zone, and "Untagged" 15 seconds after each time it leaves. It
// rewrites its object's tag, so it rides on a marker object of its own.
#include "engine/behaviour.hpp"
#include "engine/sequence.hpp"

namespace game {

class IfJudi : public eng::BehaviourOf<IfJudi> {
public:
    static constexpr float kUntagSeconds = 15;

    void onTriggerEnter(eng::SceneObject& other) override;
    void onTriggerLeave(eng::SceneObject& other) override;

private:
    /// Not cancelled by entering again: an earlier leave's untagging still comes.
    eng::Sequence untagLater();
};

} // namespace game
