#pragma once
// A placement preview: E takes the product or decoration in view, which then
// follows the view over open ground, tinted green where it may be set down
// and red where it may not; Q sets it down where allowed.
#include <memory>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/render.hpp"
#include "engine/scene_object.hpp"
#include "game/player/ray_hit_record.hpp"

namespace game {

class PengambilObjeck : public eng::BehaviourOf<PengambilObjeck> {
public:
    eng::Ref<eng::SceneObject> curentObj;    ///< the thing being placed
    eng::Ref<eng::SceneObject> lastHitObj;   ///< the last thing aimed at
    bool nyentuhtanah = false;               ///< the placing ray hits something

    static constexpr float kRange = 100;
    static constexpr eng::Color kAllowed{0, 1, 0, 1};
    static constexpr eng::Color kRefused{1, 0, 0, 1};

    void onFrame() override;
    void onPhysicsStep() override;

    /// Takes the last thing aimed at into placement.
    void ambil();
    /// Sets the thing down, when it may be set down here.
    void taruh();

private:
    /// The first hit along the main camera's view that is not the placed thing.
    std::optional<eng::RaycastHit> look() const;
    void tint(const eng::Color& color);

    RayHitRecord aimHit_;
    RayHitRecord placeHit_;
};

} // namespace game
