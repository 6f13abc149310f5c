#pragma once
// On a thing being placed: whether it may be set down where it stands, that
// is, whether no product or decoration is inside its trigger volume.
#include "engine/behaviour.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/ref.hpp"

namespace game {

class PembantuNaruhBarang : public eng::BehaviourOf<PembantuNaruhBarang> {
public:
    bool bisaTaruh = true;   ///< the thing may be set down here
    /// Its trigger volume, when it lies on a part of the thing: the carrier
    /// switches the thing's colliders off, and the preview keeps this one on.
    eng::Ref<eng::BoxCollider> area;

    void onTriggerStay(eng::SceneObject& other) override;
    void onTriggerLeave(eng::SceneObject& other) override;

    /// Products and decorations, loose or for sale, are in the way.
    static bool inTheWay(const eng::SceneObject& other);

private:
    /// The thing's own parts are never in its way.
    bool isOwnPart(const eng::SceneObject& other) const;
};

} // namespace game
