#pragma once
// Tells whether its own object stands on the shop floor: the flag follows
// the shop floor entering and leaving the object's trigger volume.
#include "engine/behaviour.hpp"

namespace game {

class cekLapakria : public eng::BehaviourOf<cekLapakria> {
public:
    bool diLapakria = false;  ///< the object is on the shop floor

    void onTriggerEnter(eng::SceneObject& other) override;
    void onTriggerLeave(eng::SceneObject& other) override;
};

} // namespace game
