// The shop's open switch, the shop-floor check and the start of play.
#include <algorithm>

#include "game/core/notifSystem.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/core/uangSystem.hpp"
#include "game/shell/BukaTutupScript.hpp"
#include "game/shell/MenuSystem.hpp"
#include "game/shell/cekLapakria.hpp"
#include "game/player/Player.hpp"
#include "game/town/core_objects.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::BukaTutupScript;
using game::MenuSystem;
namespace keys = game::keys;

// Checks three things on small scenes: the shop's stored open flag and its closed banner, the
// check that tells whether the shop floor is being touched, and what the first press of Play gives
// and shows. Each test builds its objects, then calls step() so that they start, and only then
// acts on them. Results are read from the prefs, from the objects' active state and from the
// money. A restart keeps the prefs while the tests build their objects anew, which is how a second
// run of the game is played out here.
class ShopOpenTest : public testing_support::TestWorld {
protected:
    BukaTutupScript* makeSwitch() {
        auto* shop = spawn<BukaTutupScript>("BukaTutup");
        banner = scene().create("BannerClosed");
        shop->bannerTokoClosed = banner;
        return shop;
    }
    eng::SceneObject* banner = nullptr;
};

TEST_F(ShopOpenTest, EveryStartBeginsClosedWithTheBannerAsTheSceneHasIt) {
    // A 1 left in the prefs stands for a shop that was open when the game was last left; the
    // switch's first step has to overwrite it.
    prefs().setFloat(keys::toko, 1);
    makeSwitch();
    // Hidden by hand before the first step, so a start that switched the banner on to match the
    // closed flag would fail the last check.
    banner->setActive(false);
    step();
    EXPECT_EQ(prefs().getFloat(keys::toko), 0);
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(ShopOpenTest, OpenTwiceStaysOpenAndCloseClosesAgain) {
    auto* shop = makeSwitch();
    step();
    shop->klikBukaToko();
    // The second press would close the shop again if the button toggled the flag instead of
    // setting it.
    shop->klikBukaToko();
    EXPECT_EQ(prefs().getFloat(keys::toko), 1);
    EXPECT_FALSE(banner->activeSelf());
    shop->klikTutupoko();
    EXPECT_EQ(prefs().getFloat(keys::toko), 0);
    EXPECT_TRUE(banner->activeSelf());
}

TEST_F(ShopOpenTest, RestartAfterOpeningStartsClosed) {
    auto* shop = makeSwitch();
    step();
    shop->klikBukaToko();
    restart();
    EXPECT_EQ(prefs().getFloat(keys::toko), 1);  // stored as left
    // The restart alone leaves the flag at 1; it is the new switch's first step that brings it
    // back to 0.
    makeSwitch();
    step();
    EXPECT_EQ(prefs().getFloat(keys::toko), 0);
}

TEST_F(ShopOpenTest, ShopFloorCheckFollowsOnlyTheFloor) {
    auto* check = spawn<game::cekLapakria>("Check");
    auto* floor = scene().create("Floor");
    floor->tag = "lantai";
    auto* ground = scene().create("Ground");
    ground->tag = "tanah";
    check->onTriggerEnter(*ground);
    EXPECT_FALSE(check->diLapakria);
    check->onTriggerEnter(*floor);
    EXPECT_TRUE(check->diLapakria);
    // Leaving the ground while still on the floor must not clear the flag, so the tag has to be
    // looked at on leaving as well as on entering.
    check->onTriggerLeave(*ground);
    EXPECT_TRUE(check->diLapakria);
    check->onTriggerLeave(*floor);
    EXPECT_FALSE(check->diLapakria);
}

// --- start of play ---------------------------------------------------------------

class StartOfPlayTest : public testing_support::TestWorld {
protected:
    /// A fresh start: the core objects and a menu with its pages.
    MenuSystem* start() {
        core = game::buildCoreObjects(scene());
        menu = spawn<MenuSystem>("Menu");
        // Pairs each page field with an object name through pointers to members. Only the first
        // pair spells out its type; the braces after it take the same one.
        for (auto [field, name] : {std::pair{&MenuSystem::pageMenu, "PageMenu"},
                                   {&MenuSystem::uiConntrol, "UiControl"},
                                   {&MenuSystem::Player, "Player"},
                                   {&MenuSystem::shorcut, "Shortcut"},
                                   {&MenuSystem::buttonSave, "ButtonSave"},
                                   {&MenuSystem::pagePP, "PagePP"}}) {
            eng::SceneObject* page = scene().create(name);
            page->setActive(false);
            menu->*field = page;
        }
        // The privacy page is the one page that begins visible, and it is set before the step, so
        // the menu's start finds it that way.
        menu->pagePP->setActive(true);
        menu->Player->add<game::Player>();
        step();
        return menu;
    }
    /// Presses Play, lets the money follow, and returns the money gained.
    float play() {
        // The gain is a difference, since money from earlier runs may already be there.
        float before = core.money->uang;
        menu->klikPlay();
        step();
        return core.money->uang - before;
    }
    std::vector<std::string> messages() {
        step(40);
        return core.notifications->takeShown();
    }

    game::CoreObjects core;
    MenuSystem* menu = nullptr;
};

TEST_F(StartOfPlayTest, FirstPlayGivesThreeHundredThenTwoHundredWithMessageThenNothing) {
    struct Start {
        float gift;
        bool message;
    };
    // Each round is one whole run of the game. Only the prefs link the rounds, so the gifts 300,
    // 200, 0, 0 must come from what the earlier rounds stored.
    for (Start expected : {Start{300, false}, Start{200, true}, Start{0, false}, Start{0, false}}) {
        start();
        EXPECT_EQ(play(), expected.gift);
        std::vector<std::string> shown = messages();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), game::notifText::bonusAwal), expected.message ? 1 : 0);
        restart();
    }
    start();
    // The fifth start has no press of Play, so the balance is the stored sum 300 + 200 + 0 + 0.
    EXPECT_EQ(core.money->uang, 500);
    EXPECT_EQ(prefs().getFloat(keys::newuser), 1);
    EXPECT_EQ(prefs().getFloat(keys::bonus), 1);
}

TEST_F(StartOfPlayTest, PlayerOfAnEarlierVersionGetsOnlyTheUpdateGift) {
    // With newuser at 1 but bonus never written, the 300 is skipped and the 200 comes at the first
    // Play.
    prefs().setFloat(keys::newuser, 1);
    start();
    EXPECT_EQ(play(), 200);
}

TEST_F(StartOfPlayTest, MenuIsUpAtStartAndPlayShowsThePlayerAndControls) {
    // Locked beforehand, so that finding it unlocked after the start shows the menu did it.
    scene().app().cursorLocked = true;
    start();
    EXPECT_TRUE(menu->pageMenu->activeSelf());
    EXPECT_FALSE(menu->Player->activeSelf());
    EXPECT_FALSE(scene().app().cursorLocked);
    play();
    EXPECT_TRUE(scene().app().cursorLocked);
    EXPECT_FALSE(menu->pageMenu->activeSelf());
    for (auto* shown : {menu->Player.get(), menu->shorcut.get(), menu->uiConntrol.get()})
        EXPECT_TRUE(shown->activeSelf()) << shown->name;
}

TEST_F(StartOfPlayTest, SaveButtonShowsAfterSixHundredSecondsOfGameTime) {
    start();
    runSeconds(300);
    scene().time().timeScale = 0;  // the settings page holds the game
    // Held time must not count: 300 + 0 + 299 gives 599 seconds, still short of 600, and the last
    // 1.5 make 600.5. Counting the 400 held seconds would have shown the button here.
    runSeconds(400);
    EXPECT_FALSE(menu->buttonSave->activeSelf());
    scene().time().timeScale = 1;
    runSeconds(299);
    EXPECT_FALSE(menu->buttonSave->activeSelf());
    runSeconds(1.5);
    EXPECT_TRUE(menu->buttonSave->activeSelf());
}

TEST_F(StartOfPlayTest, AcceptedPrivacyPageIsRemovedAtStart) {
    start();
    EXPECT_TRUE(menu->pagePP);
    prefs().setFloat(keys::PP, 1);
    restart();
    start();
    // start() made a new page and assigned it before the step, so an empty reference means the
    // menu's start removed the page because of the pref.
    EXPECT_FALSE(menu->pagePP);
}

} // namespace
