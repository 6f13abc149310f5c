#pragma once
// What the two zone behaviours of the player share: the pages the town's
// zones open, the computer's close, the spin-wheel page rule and the two
// story teleports. `PickUpObject` and `pick_up` differ only where their
// tables differ, through `plain()`.
#include "engine/behaviour.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class PlayerZones : public eng::Behaviour {
public:
    eng::Ref<eng::RigidBody> CurrentObject;   ///< the body held by the pick-up
    eng::Ref<eng::SceneObject> tf;            ///< the held body's transform; the turns act on it
    eng::Ref<eng::SceneObject> uiPC;          ///< the computer's desktop
    eng::Ref<eng::SceneObject> uiAnalog;      ///< the on-screen movement controls
    eng::Ref<eng::SceneObject> pageGacha;
    eng::Ref<eng::SceneObject> pageJudi;
    bool diJudi = false;                      ///< the player stands in the spin-wheel zone
    bool diToko = false;                      ///< the player is at the computer
    // The counters' own pages, shown while the player stands at them (none: the cursor only).
    eng::Ref<eng::SceneObject> pageRak;
    eng::Ref<eng::SceneObject> pageDekor;

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(eng::SceneObject& other) override;
    void onTriggerLeave(eng::SceneObject& other) override;

    /// Closes the computer: its pages, the flags, the cursor, the desktop.
    void closePC();
    void tpMisi2();
    void tpMisi2End();

protected:
    /// `pick_up`: no physics pick-up, a hint panel and a crosshair of its own.
    virtual bool plain() const = 0;
    void cursorOn();
    void cursorOff();
    /// The plain variant's extra pieces: its hint panel and crosshair page.
    virtual void setHintPanel(bool) {}
    virtual void setAim(bool) {}
};

} // namespace game
