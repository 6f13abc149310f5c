#pragma once
// On a thing being placed: whether it may be set down where it stands, that
// is, whether no product or decoration is inside its trigger volume.
#include "engine/behaviour.hpp"

namespace game {

class PembantuNaruhBarang : public eng::BehaviourOf<PembantuNaruhBarang> {
public:
    bool bisaTaruh = true;   ///< the thing may be set down here

    void onTriggerStay(eng::SceneObject& other) override;
    void onTriggerLeave(eng::SceneObject& other) override;

    /// Products and decorations, loose or for sale, are in the way.
    static bool inTheWay(const eng::SceneObject& other);
};

} // namespace game
