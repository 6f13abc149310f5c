// The main menu's settings: the pause, the cursor toggle, view distance,
// look speeds and the privacy acceptance.
#include <algorithm>

#include "engine/render.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/pref_keys.hpp"
#include "game/decor/PaintShop.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/Player.hpp"
#include "game/shell/MenuSystem.hpp"
#include "game/town/core_objects.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::MenuSystem;

// Each test sets up the menu by hand on a small world and drives it in two ways: through a key
// held over several steps, or by calling a click method directly. The results are then read from
// the time scale, the cursor lock, the camera, the two look controllers or the stored preferences.
// The three pointers are set once in the constructor and used by the tests without a check.
class MenuSettingsTest : public testing_support::TestWorld {
protected:
    MenuSettingsTest() {
        game::buildCoreObjects(scene());
        menu = spawn<MenuSystem>("Menu");
        menu->pageSettings = scene().create("PageSettings");
        // Hidden at the start, so that finding the page active later proves that the key or the
        // click opened it.
        menu->pageSettings->setActive(false);
        player = spawn<game::Player>("Player");
        phone = spawn<game::CharacterControl>("CharacterControl");
        step();
    }
    // One call supplies both iterators, since a begin and an end taken from two separate calls
    // could belong to different vectors.
    int played(const std::string& clip) {
        std::vector<std::string> all = sounds();
        return static_cast<int>(std::count(all.begin(), all.end(), clip));
    }
    MenuSystem* menu = nullptr;
    game::Player* player = nullptr;
    game::CharacterControl* phone = nullptr;
};

TEST_F(MenuSettingsTest, HoldingPPausesEveryFrameAndCloseResumes) {
    sounds();
    hold(eng::Key::P);
    // Three steps with the key down must give three sounds: the key counts on every frame it is
    // held, and still does once the time scale is 0.
    step(3);
    EXPECT_EQ(played("sfxGrab"), 3);
    EXPECT_EQ(scene().time().timeScale, 0);
    EXPECT_TRUE(menu->pageSettings->activeSelf());
    EXPECT_FALSE(scene().app().cursorLocked);
    // Read once the pause has taken hold. Exact float equality is right here, because not even a
    // tiny amount may be added in the ten steps that follow.
    const float timer = menu->waktuGantiHarga;
    step(10);
    EXPECT_EQ(menu->waktuGantiHarga, timer) << "the price-change timer stands still";
    release(eng::Key::P);
    // The key is up for a whole step before the close, so a held P cannot pause again. No step
    // follows klikClose, so the checks below see what the call itself did.
    step();
    menu->klikClose();
    EXPECT_EQ(scene().time().timeScale, 1);
    EXPECT_FALSE(menu->pageSettings->activeSelf());
    EXPECT_TRUE(scene().app().cursorLocked);
}

TEST_F(MenuSettingsTest, HomePausesLikeP) {
    sounds();
    hold(eng::Key::Home);
    step(2);
    EXPECT_EQ(played("sfxGrab"), 2);
    EXPECT_EQ(scene().time().timeScale, 0);
    EXPECT_TRUE(menu->pageSettings->activeSelf());
    EXPECT_EQ(eng::keyFromName("home"), eng::Key::Home);
}

TEST_F(MenuSettingsTest, CloseShutsThePaintPageAndLocksTheCursorOnlyOnceThePlayHasBegun) {
    auto* paint = spawn<game::PaintShop>("PaintShop");
    paint->PagePaintShop = scene().create("PagePaintShop");
    menu->pageMenu = scene().create("PageMenu");
    step();
    // With the menu up the cursor must stay free after the close, without it the cursor must be
    // locked. Both pages are opened again in each pass, so the second close has something to shut
    // too.
    for (bool menuUp : {true, false}) {
        menu->pageMenu->setActive(menuUp);
        menu->klikSetting();
        paint->klikPagePaint();
        menu->klikClose();
        EXPECT_FALSE(paint->PagePaintShop->activeSelf());
        EXPECT_EQ(scene().time().timeScale, 1);
        // The menu's buttons need the cursor until Play.
        EXPECT_EQ(scene().app().cursorLocked, !menuUp);
    }
}

TEST_F(MenuSettingsTest, EscapeLeavesTheCursorToTheHand) {
    // Both starting states are tried, because an Escape that forced one fixed state would pass
    // with the other left out.
    for (bool locked : {true, false}) {
        scene().app().cursorLocked = locked;
        hold(eng::Key::Escape);
        step(3);
        release(eng::Key::Escape);
        step();
        EXPECT_EQ(scene().app().cursorLocked, locked);
    }
}

TEST_F(MenuSettingsTest, ViewDistanceButtonsSetTheMainCameraFarClip) {
    eng::SceneObject* cam = scene().create("Camera");
    cam->tag = "MainCamera";
    auto* camera = cam->add<eng::Camera>();
    struct Button {
        void (MenuSystem::*press)();
        float farClip;
    };
    // Low comes twice so that it is reached from 600 and from 300: the clip goes 600, 50, 300, 50,
    // and no press leaves the value it found.
    const Button buttons[] = {{&MenuSystem::high, 600}, {&MenuSystem::klikLow, 50},
                              {&MenuSystem::klikMedium, 300}, {&MenuSystem::klikLow, 50}};
    MenuSystem* m = menu;
    for (const Button& b : buttons) {
        (m->*b.press)();
        EXPECT_EQ(camera->farClip, b.farClip);
    }
}

TEST_F(MenuSettingsTest, LookSpeedPresetsSetBothControllers) {
    struct Preset {
        void (MenuSystem::*press)();
        float player, phone;
    };
    // The two lower presets give the controllers different speeds, such as 1 for the player and
    // 0.1 for the phone, while the upper two give both the same. A swapped pair would therefore
    // show in the first two rows.
    const Preset presets[] = {{&MenuSystem::klik10, 0.1f, 0.03f}, {&MenuSystem::klik30, 1, 0.1f},
                              {&MenuSystem::klik50, 4, 4}, {&MenuSystem::klik100, 10, 10}};
    MenuSystem* m = menu;
    for (const Preset& p : presets) {
        (m->*p.press)();
        EXPECT_EQ(player->lookSpeed, p.player);
        EXPECT_EQ(phone->lookSpeed, p.phone);
    }
}

TEST_F(MenuSettingsTest, AcceptingThePrivacyPolicyRemovesItsPageForGood) {
    menu->pagePP = scene().create("PagePP");
    menu->klikACCpp();
    // The page is checked a step after the click, through the menu's own handle, which must read
    // as empty by then.
    step();
    EXPECT_FALSE(menu->pagePP);
    EXPECT_EQ(prefs().getFloat(game::keys::PP), 1);
}

TEST_F(MenuSettingsTest, LinksOpenTheMakersPages) {
    using Press = void (MenuSystem::*)();
    const Press links[] = {&MenuSystem::klikYT, &MenuSystem::kliDiscord, &MenuSystem::klikItch,
                           &MenuSystem::klikPrivacyPolice};
    MenuSystem* m = menu;
    for (Press press : links) (m->*press)();
    EXPECT_EQ(scene().app().openedURLs().size(), 4u);
}

} // namespace
