#include "game/shell/MenuSystem.hpp"

#include "engine/input.hpp"
#include "engine/operations.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/tags.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/PaintShop.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/Player.hpp"
#include "game/player/sensivitasSystem.hpp"
#include "game/player/touch_look_speed.hpp"
#include "game/store/SaveSystem.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<MenuSystem>(
    "MenuSystem",
    {LAPAK_OP(MenuSystem, klikPlay), LAPAK_OP(MenuSystem, klikSetting), LAPAK_OP(MenuSystem, klikClose),
     LAPAK_OP(MenuSystem, klikCredits), LAPAK_OP(MenuSystem, klikLow), LAPAK_OP(MenuSystem, klikMedium),
     LAPAK_OP(MenuSystem, high), LAPAK_OP(MenuSystem, shadowsKlik), LAPAK_OP(MenuSystem, NoShadows),
     LAPAK_OP(MenuSystem, klikOnHUD), LAPAK_OP(MenuSystem, klikOFFHUD), LAPAK_OP(MenuSystem, klik10),
     LAPAK_OP(MenuSystem, klik30), LAPAK_OP(MenuSystem, klik50), LAPAK_OP(MenuSystem, klik100),
     LAPAK_OP(MenuSystem, klikYT), LAPAK_OP(MenuSystem, kliDiscord), LAPAK_OP(MenuSystem, klikItch),
     LAPAK_OP(MenuSystem, klikPrivacyPolice), LAPAK_OP(MenuSystem, klikACCpp),
     LAPAK_OP(MenuSystem, klikKeluarGame)});

namespace {

// The maker's pages.
constexpr const char* kChannelUrl = "https://video.lapakria.example/channel";
constexpr const char* kCommunityUrl = "https://chat.lapakria.example/invite";
constexpr const char* kStoreUrl = "https://store.lapakria.example/lapakria";
constexpr const char* kPrivacyUrl = "https://store.lapakria.example/privacy";

// Far clipping distances of the three view-distance buttons.
constexpr float kViewLow = 50, kViewMedium = 300, kViewHigh = 600;

void show(const eng::Ref<eng::SceneObject>& page, bool shown) {
    if (page) page->setActive(shown);
}

/// The player's controller, which owns the cursor. It is found even while
/// hidden: the menu frees the cursor before Play shows the player.
Player* cursorOwner(const eng::Scene& scene) {
    auto all = scene.findAll<Player>(true);
    return all.empty() ? nullptr : all.front();
}

} // namespace

void MenuSystem::onFirstFrame() {
    newUser = prefs().getFloat(keys::newuser);
    BonusUpdate = prefs().getFloat(keys::bonus);
    show(pageMenu, true);
    freeCursor();
    startSequence(showSaveButtonLater());
    // Once accepted, the privacy page never shows again.
    if (prefs().getFloat(keys::PP) == 1 && pagePP) world().destroy(pagePP);
}

void MenuSystem::onFrame() {
    tickPriceChange();
    // Home and P are read held: they repeat the pause every frame. Escape is
    // the hand's alone: two owners flipping the cursor in the same frames cancel out.
    if (input().held(eng::Key::Home) || input().held(eng::Key::P)) klikSetting();
}

void MenuSystem::klikPlay() {
    payStartGift();
    show(Player, true);
    show(shorcut, true);
    lockCursor();
    show(pageMenu, false);
    show(uiConntrol, true);
}

void MenuSystem::klikSetting() {
    playSfx(world(), &SfxManager::sfxGrab);
    freeCursor();
    time().timeScale = 0;
    show(pageSettings, true);
}

void MenuSystem::klikClose() {
    playSfx(world(), &SfxManager::sfxFart);
    time().timeScale = 1;
    show(pageCredits, false);
    show(pageSettings, false);
    // On the main menu the cursor stays free: the menu's buttons still need it.
    if (!(pageMenu && pageMenu->activeSelf())) lockCursor();
    if (auto* paint = world().findFirst<PaintShop>(); paint && paint->PagePaintShop)
        paint->PagePaintShop->setActive(false);
}

void MenuSystem::klikCredits() {
    playSfx(world(), &SfxManager::sfxGrab);
    show(pageCredits, true);
}

void MenuSystem::klikLow() {
    setViewDistance(kViewLow);
    playSfx(world(), &SfxManager::sfxFart);
}

void MenuSystem::klikMedium() {
    setViewDistance(kViewMedium);
    playSfx(world(), &SfxManager::sfxFart);
}

void MenuSystem::high() {
    playSfx(world(), &SfxManager::sfxGrab);
    setViewDistance(kViewHigh);
}

void MenuSystem::shadowsKlik() { playSfx(world(), &SfxManager::sfxGrab); }

void MenuSystem::NoShadows() { playSfx(world(), &SfxManager::sfxFart); }

void MenuSystem::klikOnHUD() { show(uiConntrol, false); }

void MenuSystem::klikOFFHUD() { show(uiConntrol, true); }

void MenuSystem::klik10() { setLookSpeeds(0.1f, 0.03f); }
void MenuSystem::klik30() { setLookSpeeds(1, 0.1f); }
void MenuSystem::klik50() { setLookSpeeds(4, 4); }
void MenuSystem::klik100() { setLookSpeeds(10, 10); }

void MenuSystem::klikYT() {
    playSfx(world(), &SfxManager::sfxGrab);
    app().openURL(kChannelUrl);
}

void MenuSystem::kliDiscord() {
    playSfx(world(), &SfxManager::sfxGrab);
    app().openURL(kCommunityUrl);
}

void MenuSystem::klikItch() {
    playSfx(world(), &SfxManager::sfxGrab);
    app().openURL(kStoreUrl);
}

void MenuSystem::klikPrivacyPolice() { app().openURL(kPrivacyUrl); }

void MenuSystem::klikACCpp() {
    prefs().setFloat(keys::PP, 1);
    if (pagePP) world().destroy(pagePP);
}

void MenuSystem::klikKeluarGame() {
    if (auto* store = world().findFirst<SaveSystem>()) store->SavePC();
    app().quit();
    app().debug("OutGame");
}

void MenuSystem::payStartGift() {
    if (newUser == 0) {
        addMoney(world(), kFirstPlayGift);
        newUser = 1;
        prefs().setFloat(keys::newuser, 1);
    } else if (BonusUpdate == 0) {
        addMoney(world(), kUpdateGift);
        BonusUpdate = 1;
        prefs().setFloat(keys::bonus, 1);
        if (auto* n = notifier(world())) n->notifBonusAwal();
    }
}

void MenuSystem::tickPriceChange() {
    waktuGantiHarga -= time().deltaTime();
    if (waktuGantiHarga <= 0) {
        GantiHarga = true;
        waktuGantiHarga = 200;
    }
}

eng::Sequence MenuSystem::showSaveButtonLater() {
    // Game time: the wait stands still while the settings page pauses the game.
    co_await eng::waitSeconds(kSaveButtonDelay);
    show(buttonSave, true);
}

// The presets reach the player's camera and controllers while they are still
// hidden too: chosen on the menu before Play, they must hold after it.
void MenuSystem::setViewDistance(float farClip) {
    world().forEachObject([farClip](eng::SceneObject& o) {
        if (o.tag != tags::MainCamera) return;
        if (auto* camera = o.get<eng::Camera>()) camera->farClip = farClip;
    });
}

void MenuSystem::setLookSpeeds(float player, float phone) {
    auto desktops = world().findAll<game::Player>(true);
    auto phones = world().findAll<CharacterControl>(true);
    if (!desktops.empty()) desktops.front()->lookSpeed = player;
    if (!phones.empty()) phones.front()->lookSpeed = phone;
    // The touch rigs speak the desktop's scale.
    const bool touch = setTouchLookSpeed(world(), player);
    // The sensitivity slider copies itself into the look speed every frame;
    // it takes the preset of the controller present, or the preset would
    // last one frame.
    if (auto* slider = world().findFirst<sensivitasSystem>(); slider && slider->sensi) {
        if (!desktops.empty() || touch) slider->sensi->value = player;
        else if (!phones.empty()) slider->sensi->value = phone;
    }
    playSfx(world(), &SfxManager::sfxGrab);
}

void MenuSystem::freeCursor() {
    if (auto* player = cursorOwner(world())) player->CursorOn();
}

void MenuSystem::lockCursor() {
    if (auto* player = cursorOwner(world())) player->CursorOff();
}

} // namespace game
