#pragma once
// A placement preview: E takes the product or decoration in view, which then
// follows the view over open ground, tinted green where it may be set down
// and red where it may not; Q sets it down where allowed.
//
// Where the hand is the carrier (`tangan` set, as in the town), the preview
// takes nothing and reads no key: E and Q stay the hand's. It then tints
// what the hand sets out in placement mode, and the hand asks `mayPutDown`
// before it lets the thing go.
#include <memory>
#include <utility>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/render.hpp"
#include "engine/scene_object.hpp"
#include "game/player/ray_hit_record.hpp"

namespace game {

class PlayerRayCast;

class PengambilObjeck : public eng::BehaviourOf<PengambilObjeck> {
public:
    eng::Ref<eng::SceneObject> curentObj;    ///< the thing being placed
    eng::Ref<eng::SceneObject> lastHitObj;   ///< the last thing aimed at
    bool nyentuhtanah = false;               ///< the placing ray hits something
    eng::Ref<PlayerRayCast> tangan;          ///< the hand that carries, when it is the carrier

    static constexpr float kRange = 100;
    static constexpr eng::Color kAllowed{0, 1, 0, 1};
    static constexpr eng::Color kRefused{1, 0, 0, 1};

    void onFrame() override;
    /// With the hand as carrier: after the hand has set the thing out this frame.
    void onAfterFrame() override;
    void onPhysicsStep() override;
    void onDestroy() override;

    /// Takes the last thing aimed at into placement.
    void ambil();
    /// Sets the thing down, when it may be set down here.
    void taruh();
    /// Whether the thing in placement may be set down now (true with nothing in placement).
    bool mayPutDown() const;

private:
    /// The first hit along the main camera's view that is not the placed thing.
    std::optional<eng::RaycastHit> look() const;
    void begin(eng::SceneObject& thing);
    /// The thing's own materials back: the tint was on copies.
    void end();
    void tint(const eng::Color& color);
    void followHand();

    RayHitRecord aimHit_;
    RayHitRecord placeHit_;
    /// Each mesh of the thing in placement with the material it had before the tint.
    std::vector<std::pair<eng::Ref<eng::MeshRenderer>, std::shared_ptr<eng::Material>>> ownLooks_;
};

} // namespace game
