#pragma once
// The main menu: start bonuses on Play, the settings pause, view distance,
// look speed and interface switches, and two timers that run for the whole
// game: the price-change flag every 200 s and the save button after 600 s.
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/sequence.hpp"

namespace game {

class MenuSystem : public eng::BehaviourOf<MenuSystem> {
public:
    eng::Ref<eng::SceneObject> pageMenu;      ///< the main menu
    eng::Ref<eng::SceneObject> uiConntrol;    ///< the on-screen controls shown during play
    eng::Ref<eng::SceneObject> pageCredits;
    eng::Ref<eng::SceneObject> Player;        ///< the player's object, shown when play begins
    eng::Ref<eng::SceneObject> pageSettings;
    eng::Ref<eng::SceneObject> pageYutub;
    eng::Ref<eng::SceneObject> pagePaint;
    eng::Ref<eng::SceneObject> buttonSave;    ///< shown after 600 s of game time
    eng::Ref<eng::SceneObject> shorcut;       ///< the key hints shown during play
    eng::Ref<eng::SceneObject> pagePP;        ///< the privacy-policy acceptance page
    float newUser = 0;              ///< copy of "newuser": 0 until the first Play
    float BonusUpdate = 0;          ///< copy of "bonus": 0 until the update gift
    bool slot = false;              ///< unused: Escape and the cursor belong to the hand alone
    bool GantiHarga = false;        ///< raised every 200 s; the stock page lowers it
    float waktuGantiHarga = 200;

    /// The gifts, in whole currency units.
    static constexpr float kFirstPlayGift = 300;
    static constexpr float kUpdateGift = 200;
    static constexpr float kSaveButtonDelay = 600;

    void onFirstFrame() override;
    void onFrame() override;

    /// Starts playing: pays the one gift that is due, shows the player and
    /// the controls, hides the menu and locks the cursor.
    void klikPlay();
    /// Pauses the game (time scale 0) under the settings page; also Home or P held.
    void klikSetting();
    /// Resumes the game and closes the credits, the settings and the paint page.
    void klikClose();
    void klikCredits();
    // View distance: the main camera's far clipping distance.
    void klikLow();
    void klikMedium();
    void high();
    // The shadow buttons only sound; no quality setting changes.
    void shadowsKlik();
    void NoShadows();
    /// Hides the on-screen controls.
    void klikOnHUD();
    /// Shows the on-screen controls.
    void klikOFFHUD();
    // Look-speed presets for both first-person controllers.
    void klik10();
    void klik30();
    void klik50();
    void klik100();
    // The maker's pages in the system browser.
    void klikYT();
    void kliDiscord();
    void klikItch();
    void klikPrivacyPolice();
    /// Accepts the privacy policy for good.
    void klikACCpp();
    /// Saves the world, then quits the game.
    void klikKeluarGame();

private:
    /// The price-change timer: raises GantiHarga every 200 s of game time.
    void tickPriceChange();
    eng::Sequence showSaveButtonLater();
    /// Pays the first-play gift, else the update gift, else nothing.
    void payStartGift();
    void setViewDistance(float farClip);
    void setLookSpeeds(float player, float phone);
    void freeCursor();
    void lockCursor();
};

} // namespace game
