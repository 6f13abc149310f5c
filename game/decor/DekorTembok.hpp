#pragma once
// A wall decoration: it holds fast (its rigid body turns kinematic) when its
// trigger volume meets a wall, and falls again when it leaves the wall. The
// body is its object's own, or that of the nearest parent that has one, so
// the behaviour can sit on the look that hangs on walls.
#include "engine/behaviour.hpp"

namespace eng { class RigidBody; }

namespace game {

class DekorTembok : public eng::BehaviourOf<DekorTembok> {
public:
    void onTriggerEnter(eng::SceneObject& other) override;
    void onTriggerLeave(eng::SceneObject& other) override;

private:
    eng::RigidBody* body() const;
};

} // namespace game
