#pragma once
// A page that stands open while the player is inside a zone: it is shown, with
// the cursor freed for its buttons, when the player's body enters the zone's
// trigger volume, and hidden, with the cursor locked again, when it leaves.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class ZonePage : public eng::BehaviourOf<ZonePage> {
public:
    eng::Ref<eng::SceneObject> page;  ///< the page the zone opens
    bool freeCursor = true;           ///< free the cursor while the page is open

    void onTriggerEnter(eng::SceneObject& other) override;
    void onTriggerLeave(eng::SceneObject& other) override;
};

} // namespace game
