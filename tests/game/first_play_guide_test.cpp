// The first-play guide in the running town: its goals come one after another
// on the popup, each ticked off by the real action, and once done it never
// shows again; it resumes where it was and keeps quiet when switched off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/shell/KeyBindingSettings.hpp"
#include "game/shell/PanduanAwal.hpp"
#include "tests/support/test_session.hpp"

namespace {

using game::PanduanAwal;

/// A game over its own data folder, started as often as a test likes, with
/// what the popup showed.
class GuideRun : public testing_support::RestartingSession {
public:
    /// Every text the popup shows over `seconds`, in order (a text shown again counts again).
    std::vector<std::string> popupsOver(double seconds) {
        std::vector<std::string> shown;
        eng::SceneObject* window = scene().findByName("PopupWindow", true)->child(0);
        const auto* text = scene().findByName("PopupText", true)->get<eng::TextLabel>();
        bool wasShown = false;
        std::string last;
        for (long i = 0; i < static_cast<long>(seconds / session().frameSeconds()); ++i) {
            frames(1);
            const bool now = window->activeSelf();
            if (now && (!wasShown || text->text != last)) shown.push_back(text->text);
            wasShown = now;
            last = text->text;
        }
        return shown;
    }
    void play() {
        run("press TombolSetujuPP");
        run("press TombolPlay");
    }
    int step() { return scene().prefs().getInt(game::keys::panduanLangkah); }
};

bool begins(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

class FirstPlayGuideTest : public ::testing::Test, protected GuideRun {};

TEST_F(FirstPlayGuideTest, GoalsTickOffOnTheRealActionsAndTheGuideNeverShowsAgain) {
    // The scripted player opens the shop, buys a box and shelves its goods through
    // the keys a player presses; customers then come and buy.
    start(/*autoplay=*/true);
    auto shown = popupsOver(300);
    // A goal that takes long is shown again as a reminder: once is enough here.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    const std::vector<std::string> heads = {
        "<b>Tujuan 1/4</b>", "<b>Selesai</b>\nKotak", "<b>Tujuan 2/4</b>", "<b>Selesai</b>\nProduk",
        "<b>Tujuan 3/4</b>", "<b>Selesai</b>\nToko",  "<b>Tujuan 4/4</b>", "<b>Selesai</b>\nPembeli",
        "<b>Panduan selesai</b>",
    };
    ASSERT_EQ(shown.size(), heads.size()) << ::testing::PrintToString(shown);
    for (size_t i = 0; i < heads.size(); ++i) EXPECT_TRUE(begins(shown[i], heads[i])) << shown[i];
    EXPECT_NE(shown[2].find("taruh di rak dengan Q"), std::string::npos) << "the keys as bound: " << shown[2];
    EXPECT_EQ(step(), static_cast<int>(PanduanAwal::kGoals.size()));

    start();
    play();
    EXPECT_TRUE(popupsOver(PanduanAwal::kReminderSeconds + 10).empty()) << "done is done, across a restart";
}

TEST_F(FirstPlayGuideTest, WaitsForPlayAndRemindsOfAGoalNotReached) {
    EXPECT_TRUE(popupsOver(PanduanAwal::kFirstDelay + 2).empty()) << "nothing over the main menu";
    play();
    const auto shown = popupsOver(PanduanAwal::kReminderSeconds + 5);
    ASSERT_EQ(shown.size(), 2u) << ::testing::PrintToString(shown);
    EXPECT_TRUE(begins(shown[0], "<b>Tujuan 1/4</b>"));
    EXPECT_EQ(shown[1], shown[0]) << "the same goal again";
    EXPECT_EQ(step(), 0);
}

TEST_F(FirstPlayGuideTest, TheGoalsNameTheKeysAsBound) {
    auto* keys = scene().findFirst<game::KeyBindingSettings>();
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->bind("ambil", eng::Key::F), "");
    const std::string text = scene().findFirst<PanduanAwal>()->goalText(1);
    EXPECT_NE(text.find("ambil produk dengan F, taruh di rak dengan Q"), std::string::npos) << text;
}

TEST_F(FirstPlayGuideTest, ThePopupLeavesTheCrosshairAndTheHandsPromptsInView) {
    // The goals show while the player looks about and takes things: the popup
    // keeps off the middle of the screen, the name of what is looked at and
    // the hand's key prompts under it.
    auto rectOf = [&](const char* name) -> eng::UiRect {
        eng::SceneObject* o = scene().findByName(name, true);
        if (const auto* image = o->get<eng::Image>()) return image->rect;
        return o->get<eng::TextLabel>()->rect;
    };
    auto overlap = [](const eng::UiRect& a, const eng::UiRect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    const eng::UiRect popup = scene().findByName("PopupWindow", true)->child(0)->get<eng::Image>()->rect;
    const eng::UiRect crosshair{640 - 16, 360 - 16, 32, 32};   // the middle of the 1280 x 720 canvas
    EXPECT_FALSE(overlap(popup, crosshair));
    for (const char* name : {"NamaInfo", "ShorKe2", "Shorke1"})
        EXPECT_FALSE(overlap(popup, rectOf(name))) << "the popup covers " << name;
    const eng::UiRect text = rectOf("PopupText");
    EXPECT_TRUE(text.x >= popup.x && text.y >= popup.y && text.x + text.w <= popup.x + popup.w &&
                text.y + text.h <= popup.y + popup.h);
}

TEST(FirstPlayGuideCoverTest, WhatItSaysWaitsWhileAPlacesPageCoversThePopup) {
    // The paid wheel's page and the computer's desktop lie where the popup
    // stands: a goal due while one is open waits, and a goal already on show
    // when the player steps in is taken off and said again afterwards.
    for (const char* zone : {"ZonaJudi", "ZonaKomputer"})
        for (const bool alreadyShown : {false, true}) {
            SCOPED_TRACE(std::string(zone) + (alreadyShown ? ", goal on show" : ", goal due"));
            GuideRun game;
            game.play();
            const eng::SceneObject* window = game.scene().findByName("PopupWindow", true)->child(0);
            if (alreadyShown) {
                ASSERT_EQ(game.popupsOver(PanduanAwal::kFirstDelay + 0.5).size(), 1u);
                ASSERT_TRUE(window->activeSelf());
            }
            const eng::Vec3 at = game.scene().findByName(zone, true)->position();
            game.run("player pos " + std::to_string(at.x) + " 6.21 " + std::to_string(at.z), 3);
            EXPECT_FALSE(window->activeSelf()) << "the goal stays on show under the page";
            EXPECT_TRUE(game.popupsOver(PanduanAwal::kFirstDelay + 3).empty()) << "shown under the page";
            EXPECT_TRUE(game.scene().findFirst<PanduanAwal>()->popupCovered());
            game.run("player pos -440 6.21 -462");   // inside the shop, nothing open
            const auto shown = game.popupsOver(1);
            ASSERT_EQ(shown.size(), 1u) << ::testing::PrintToString(shown);
            EXPECT_TRUE(begins(shown[0], "<b>Tujuan 1/4</b>")) << shown[0];
        }
}

TEST(FirstPlayGuideStartTest, ResumesAtTheStoredGoalAndKeepsQuietWhenOffOrForAnEarlierShop) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, float>> floats;
        int storedStep;   // -1: no step stored
        const char* firstShown;   // nullptr: nothing shown
        int stepAfter;
    };
    const Case cases[] = {
        {"half way", {}, 2, "<b>Tujuan 3/4</b>\nBuka toko", 2},
        {"switched off", {{game::keys::panduan, 0}}, 1, nullptr, 1},
        {"a shop played before the guide", {{game::keys::newuser, 1}}, -1, nullptr, 4},
        {"a first start", {}, -1, "<b>Tujuan 1/4</b>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GuideRun game;
        for (const auto& [key, value] : c.floats) game.scene().prefs().setFloat(key, value);
        if (c.storedStep >= 0) game.scene().prefs().setInt(game::keys::panduanLangkah, c.storedStep);
        game.start();
        game.play();
        const auto shown = game.popupsOver(PanduanAwal::kFirstDelay + 3);
        if (c.firstShown) {
            ASSERT_FALSE(shown.empty());
            EXPECT_TRUE(begins(shown[0], c.firstShown)) << shown[0];
        } else {
            EXPECT_TRUE(shown.empty()) << ::testing::PrintToString(shown);
        }
        EXPECT_EQ(game.step(), c.stepAfter);
    }
}

TEST_F(FirstPlayGuideTest, TheSettingsSwitchItOffAndOnAgainFromTheStart) {
    scene().prefs().setInt(game::keys::panduanLangkah, 4);
    play();
    run("press TombolPengaturanMain");   // the settings during play
    run("press TombolKenyamanan");
    run("press TombolPanduanMati");
    EXPECT_EQ(scene().prefs().getFloat(game::keys::panduan), 0);
    run("press TombolPanduanNyala");
    EXPECT_EQ(scene().prefs().getFloat(game::keys::panduan), 1);
    EXPECT_EQ(step(), 0) << "a finished guide starts again when asked for";
    run("press TombolTutupKenyamanan");
    run("press TombolTutupPengaturan");
    const auto shown = popupsOver(2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(begins(shown[0], "<b>Tujuan 1/4</b>"));
}

} // namespace
