#pragma once
// The main menu: start bonuses on Play, the settings pause, view distance,
// look speed and interface switches, and two timers that run for the whole
// game: the price-change flag every 200 s and the save button after 600 s.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class MenuSystem : public eng::BehaviourOf<MenuSystem> {
public:
    eng::Ref<eng::SceneObject> pageMenu;
    eng::Ref<eng::SceneObject> uiConntrol;
    eng::Ref<eng::SceneObject> pageCredits;
    eng::Ref<eng::SceneObject> Player;
    eng::Ref<eng::SceneObject> pageSettings;
    eng::Ref<eng::SceneObject> pageYutub;
    eng::Ref<eng::SceneObject> pagePaint;
    eng::Ref<eng::SceneObject> buttonSave;
    eng::Ref<eng::SceneObject> shorcut;
    eng::Ref<eng::SceneObject> pagePP;
    float newUser = 0;
    float BonusUpdate = 0;
    bool slot = false;
    bool GantiHarga = false;        ///< raised every 200 s; the stock page lowers it
    float waktuGantiHarga = 200;

    void onFirstFrame() override;
    void onFrame() override;

private:
    /// The price-change timer: raises GantiHarga every 200 s of game time.
    void tickPriceChange();
};

} // namespace game
