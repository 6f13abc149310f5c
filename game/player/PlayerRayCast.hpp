#pragma once
// The hand: follows what the main camera looks at, takes a thing into the
// hand or into placement mode, puts it down, throws it, turns it, and presses
// the counter in front of the player. On a desktop it reads the mouse and the
// keyboard itself (keys read as held, so a held key repeats every frame); on
// a phone it reads nothing and on-screen buttons call its operations.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/physics/collider_tree.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "game/player/ray_hit_record.hpp"

namespace game {

class PlayerRayCast : public eng::BehaviourOf<PlayerRayCast> {
public:
    std::vector<std::string> layerMaskCollection1;      ///< layers the placement ray passes through
    RayHitRecord hitInfoDetail;                          ///< the last ray hit
    eng::Ref<eng::SceneObject> barangYangSedangDiPegang; ///< the carried thing
    eng::Ref<eng::SceneObject> interaksiDidepanKita;     ///< the counter in front of the player
    eng::Ref<eng::SceneObject> barangYangDidepanKita;    ///< the takeable thing in front of the player
    bool apakahBawaBarang = false;                       ///< something is carried
    bool apakahtaruhditangan = false;                    ///< it is in the hand (hand mode)
    uint32_t LayerMask1 = 0;                             ///< the layers of layerMaskCollection1
    eng::Ref<eng::SceneObject> ambilRoot;                ///< the hand anchor
    eng::Ref<eng::SceneObject> lemparRoot;               ///< where throws start, and their direction
    eng::Ref<eng::SceneObject> shorKe2;                  ///< hint panel shown while carrying
    eng::Ref<eng::SceneObject> shorke1;                  ///< second hint panel (the zones' business)
    float kekuatanLempar = 0;                            ///< throw force
    bool urut = false;                                   ///< true after Escape freed the cursor
    float totalreset = 0;                                ///< which orientation X applies next, 0 or 1
    bool diRaycast = false;                              ///< carried with the placement take
    bool modePC = false;                                 ///< desktop; false is phone mode

    void onFirstFrame() override;
    void onFrame() override;
    /// The looking step: after everyone has moved this frame.
    void onAfterFrame() override;

    /// Hand take (left mouse button), then press the counter in front.
    void AmbilBarangTaruhDiTanggan();
    /// Put down (Q).
    void TaruhBarang();
    /// Placement take (E), then press the counter in front.
    void AmbilBarang();
    /// Throw (right mouse button).
    void Lempar();
    /// Whether the current press of Left Control is the hand's: one that began
    /// while the hand carried something. Other presses belong to the broom.
    bool leftControlIsHands() const { return leftControlIsHands_; }
    /// What the hand sets out in placement mode (taken with E), or none.
    eng::SceneObject* placedThing() const { return diRaycast && !apakahtaruhditangan ? carried() : nullptr; }
    /// Whether the placement ray met something in the last looking step.
    bool placementRayHits() const { return placementRayHits_; }

    /// Turns the carried thing by 30 degrees about its tag's axis.
    void rotasiObj();
    /// In placement mode, turns the carried thing by 20 degrees about its own z axis.
    void rotasi();

private:
    eng::SceneObject* carried() const;
    /// A carried thing destroyed without a put-down leaves the hand empty.
    void forgetVanishedThing();
    void readDesktopKeys();
    void toggleCursor();
    void turnWhileHeld();
    void zeroOrientation();
    void alternateOrientation();
    void pressCounterInFront();
    /// Q where the carried thing has no room: it stays, and the refusal is heard.
    void refuseForWantOfRoom();
    void lookWhileEmpty(const eng::Vec3& origin, const eng::Vec3& direction);
    void lookWhileCarrying(const eng::Vec3& origin, const eng::Vec3& direction);
    /// Every collider of the thing's tree off, its body kinematic.
    void liftOutOfPhysics(eng::SceneObject& thing);
    /// Each collider back as it was (the root's box on), body free and unconstrained.
    void returnToPhysics(eng::SceneObject& thing);
    /// Back under physics, tagged as a resting thing.
    void releaseToPhysics(eng::SceneObject& thing);
    void setNameLabelBox(bool enabled);
    void setHintPanel(bool shown);
    eng::SceneObject* mainCamera();

    eng::Ref<eng::SceneObject> mainCamera_;
    eng::CollidersSwitchedOff carriedColliders_;   ///< the carried thing's colliders, as they were
    bool leftControlIsHands_ = false;              ///< decided when the press begins
    bool placementRayHits_ = false;
    int64_t lastRefusalFrame_ = -2;                ///< the frame of the last put-down refused for want of room
};

} // namespace game
