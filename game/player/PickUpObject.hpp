#pragma once
// The zone behaviour with a physics pick-up: E takes the body at the centre
// of the screen out of gravity (it floats where it is, keeps its momentum and
// can be pushed) until E lets it go; R turns it, Q sets it upright.
#include <cstdint>

#include "engine/physics/physics_world.hpp"
#include "engine/render.hpp"
#include "game/player/player_zones.hpp"
#include "game/player/ray_hit_record.hpp"

namespace game {

class PickUpObject : public eng::BehaviourOf<PickUpObject, PlayerZones> {
public:
    uint32_t PickupMask = eng::kDefaultRaycastLayers;   ///< layers the pick-up ray can hit
    eng::Ref<eng::Camera> PlayerCamera;                 ///< the camera whose screen centre aims
    float PickupRange = 4;
    RayHitRecord lastHit;

    static constexpr float kTurnPerFrame = 4;   ///< degrees about z while R is held
    static constexpr float kTurnPerPress = 20;  ///< degrees about z per `rotasi`

    void onFrame() override;

    /// Takes the body in the middle of the screen, or lets the held one go.
    void Interaksi();
    void rotasi();
    void rotasiReset();

protected:
    bool plain() const override { return false; }

private:
    /// The hand owns a press while it carries something or has a thing or
    /// counter in front of it: one key never acts in both.
    bool handOwnsKeys() const;
};

} // namespace game
