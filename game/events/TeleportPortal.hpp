#pragma once
// A portal: a loose product, a product for sale or a decoration that falls
// in is moved to the hell point a frame later, with a whoosh and a burst.
#include "engine/audio.hpp"
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/sequence.hpp"

namespace game {

class TeleportPortal : public eng::BehaviourOf<TeleportPortal> {
public:
    eng::Ref<eng::ParticleSystem> DUAR;   ///< the burst once a thing has been moved

    /// True for the tags a portal takes, tested in order: "out", "produk", "dekor".
    static bool takes(const eng::SceneObject& thing);

    void onTriggerEnter(eng::SceneObject& other) override;
    /// Moves one thing after a frame; a thing destroyed meanwhile is skipped.
    eng::Sequence pindahkan(eng::Ref<eng::SceneObject> thing);
};

} // namespace game
