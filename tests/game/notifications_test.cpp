// The notifier's texts, the two feeds, the popup queue and the sound cues.
#include <gtest/gtest.h>

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/PopupWindow.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/blinkSystem.hpp"
#include "game/core/notifSystem.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/town/core_objects.hpp"
#include "tests/support/test_world.hpp"

using namespace game;
using testing_support::TestWorld;

namespace {

struct NotifTest : TestWorld {
    CoreObjects core = buildCoreObjects(scene());

    /// Runs frames and notes the game time at which each text was shown.
    template <class Feed>
    std::vector<double> showTimes(Feed& feed, double seconds, int* mostOnScreen = nullptr) {
        std::vector<double> at;
        // Adding 0.5 before the cast rounds to the nearest whole number of frames, so an inexact
        // division does not drop the last one.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            step();
            // takeShown() runs once per frame, in the loop's initialiser, and hands over the texts
            // shown since the last call. Texts shown in the same frame get the same time.
            for (size_t n = feed.takeShown().size(); n > 0; --n) at.push_back(scene().time().time());
            if (mostOnScreen) *mostOnScreen = std::max(*mostOnScreen, feed.curentMessageCount);
        }
        return at;
    }
};

TEST_F(NotifTest, EveryMessageOperationAddsItsExactText) {
    const std::pair<const char*, const char*> table[] = {
        {"notifBocilEpep", "Top Up In Bocah EPEP"},
        {"SpuluhMinute", "10 Menit Berlalu"},
        {"notifSaveGame", "Game Berhasil Di Simpan!"},
        {"notifBonusAwal", "Bonus Update V1.25"},
        {"notifProdukTerjual", "Produk Di TOKO Terjual"},
        {"rokokTerjualNotif", "Rokok Di TOKO Terjual +$30"},
        {"prizeDrop", "Ada sesuatu jatuh dari langit!!"},
        {"notifSpawnPohonOwol", "Pohon Owol Menunjukkan Ke Ajaibannya..."},
        {"gapunyaPel", "Kamu tidak mempunyai Pel"},
        {"ntoifBeliProduk", "Berhasil membeli Produk!"},
        {"sampah", "Barang Terbuang di sampah!"},
        {"notifBeliDekor", "Berhasil membeli Dekorasi!"},
        {"notifDuniaLain", "Dunia Lain Mengembalikan Barang mu ke portal dimensi!"},
    };
    for (auto& [operation, text] : table) {
        // Emptied before each call, and no frame runs in between, so the feed cannot take the text
        // away before it is compared.
        core.notifications->messages.clear();
        ASSERT_TRUE(eng::OperationRegistry::call(*core.notifier, operation)) << operation;
        EXPECT_EQ(core.notifications->messages, std::deque<std::string>{text}) << operation;
    }
    core.notifications->messages.clear();
    // TESTNOTIFFF has no argument and sends what the input field holds, while uang and uangLempar
    // are called directly because they take an amount.
    core.notifier->inputFieldPesan->text = "halo";
    eng::OperationRegistry::call(*core.notifier, "TESTNOTIFFF");
    core.notifier->uang(537);
    core.notifier->uangLempar(12.5f);
    EXPECT_EQ(core.notifications->messages,
              (std::deque<std::string>{"halo", "Hadiah Uang +$537", "Mendapatkan Uang +$12.5"}));
}

TEST_F(NotifTest, FeedKeepsSpawnGapAndShowsOneMoreThanItsLimit) {
    notifSystem& feed = *core.notifications;
    feed.notificationSpawnRate = 0.5f;
    feed.maxMessage = 3;
    for (int i = 0; i < 10; ++i) feed.AddNotif("pesan " + std::to_string(i));
    int most = 0;
    // The window ends between two events. Texts come at about 0.51, 1.02, 1.53 and 2.04 s; the
    // first expires near 5.51 and lets the fifth in near 5.53. The second expires near 6.02, so a
    // sixth text would come after 5.9 s.
    std::vector<double> at = showTimes(feed, 5.9, &most);
    ASSERT_EQ(at.size(), 5u);
    EXPECT_EQ(most, 4);
    EXPECT_NEAR(at[0], 0.51, 0.011);
    // Stops before the fifth text, whose delay is set by the limit and not by the spawn gap.
    for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.51, 0.011) << i;
    EXPECT_NEAR(at[4] - at[0], 5.02, 0.011) << "the fifth waits until the first has expired";

    auto* root = feed.notificationspawnRoot.get();
    ASSERT_EQ(root->childCount(), 4u);
    EXPECT_EQ(root->child(0)->child(0)->get<eng::TextLabel>()->text, "pesan 1") << "the oldest left first";
    EXPECT_EQ(root->child(3)->child(0)->get<eng::TextLabel>()->text, "pesan 4");
}

TEST_F(NotifTest, LimitOfZeroStillShowsOneAtATime) {
    notifSystem& feed = *core.notifications;
    // With one text allowed beyond the limit, 0 means one on screen: "b" has to wait out the five
    // seconds of "a", which fits in the 6 s run.
    feed.maxMessage = 0;
    feed.AddNotif("a");
    feed.AddNotif("b");
    int most = 0;
    std::vector<double> at = showTimes(feed, 6.0, &most);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(most, 1);
    EXPECT_GE(at[1] - at[0], 5.0);
}

TEST_F(NotifTest, CopiesLiveFiveSecondsAndFlashesFour) {
    // Without a spawn gap both feeds show their text in the same single step, so one start time
    // serves for both lifetimes.
    core.notifications->notificationSpawnRate = 0;
    core.flashes->notificationSpawnRate = 0;
    core.notifications->AddNotif("x");
    core.flashes->AddBlink("");
    step();
    ASSERT_EQ(core.notifications->notificationspawnRoot->childCount(), 1u);
    ASSERT_EQ(core.flashes->notificationspawnRoot->childCount(), 1u);
    const double shown = scene().time().time();
    auto lifeOf = [&](MessageFeed& feed) {
        while (feed.notificationspawnRoot->childCount() > 0) step();
        return scene().time().time() - shown;
    };
    // The shorter life is measured first, since both calls step the same world. In the other order
    // the flash would be long gone and its life would read as about 5 s.
    EXPECT_NEAR(lifeOf(*core.flashes), 4.0, 0.021);
    EXPECT_NEAR(lifeOf(*core.notifications), 5.0, 0.021);
    EXPECT_EQ(core.flashes->curentMessageCount, 0);
}

TEST_F(NotifTest, PopupShowsEachTextUntilItsAnimationIsIdleAgain) {
    PopupWindow& popup = *core.popup;
    step();
    ASSERT_TRUE(popup.window);
    EXPECT_FALSE(popup.window->activeSelf());
    popup.AddToQueue("satu");
    popup.AddToQueue("dua");
    // No frame has run since the texts were queued: once the popup has had its first frame,
    // AddToQueue opens the window at once.
    EXPECT_TRUE(popup.window->activeSelf());
    EXPECT_EQ(popup.popupText->text, "satu");
    runSeconds(2.0);
    EXPECT_EQ(popup.popupText->text, "satu") << "still animating";
    // Each text takes between 2 and 3 s, so at 3 s the second one is up, and 3 s later the queue
    // has run dry and the window closes.
    runSeconds(1.0);
    EXPECT_EQ(popup.popupText->text, "dua");
    EXPECT_TRUE(popup.queueChecker);
    runSeconds(3.0);
    EXPECT_FALSE(popup.window->activeSelf());
    EXPECT_FALSE(popup.queueChecker);
}

TEST_F(NotifTest, PopupHiddenWhileShowingStillTakesNewTexts) {
    PopupWindow& popup = *core.popup;
    step();
    popup.AddToQueue("satu");
    popup.object()->setActive(false);   // ends the watcher
    popup.object()->setActive(true);
    step();
    popup.AddToQueue("dua");
    // The new text shows at once, so the popup does not go on waiting for the watcher that ended
    // with the deactivation.
    EXPECT_EQ(popup.popupText->text, "dua");
    runSeconds(6.0);
    EXPECT_FALSE(popup.window->activeSelf());
}

// Unlike a text queued later, this one is checked after a step, because the popup's first frame is
// what brings it up.
TEST_F(NotifTest, PopupQueuedBeforeItsFirstFrameShowsAtIt) {
    core.popup->AddToQueue("awal");
    step();
    EXPECT_TRUE(core.popup->window->activeSelf());
    EXPECT_EQ(core.popup->popupText->text, "awal");
}

TEST_F(NotifTest, EveryCuePlaysTheSourceOfItsFieldName) {
    step();
    // Discards cues from the first frame, so each comparison in the loop sees its own two plays.
    sounds();
    for (const SfxManager::NamedCue& cue : SfxManager::kCues) {
        playSfx(scene(), cue.name);
        // The same cue is played by its text name and then by its member pointer; both must reach
        // the source called cue.name, hence the name twice.
        playSfx(scene(), cue.field);
        EXPECT_EQ(sounds(), (std::vector<std::string>{cue.name, cue.name}));
    }
    EXPECT_FALSE(core.sfx->play("sfxNope"));
    EXPECT_TRUE(sounds().empty());
}

// Uses a bare scene in place of the fixture, which would build the sound manager along with the
// core objects.
TEST(SfxHelper, SceneWithoutSfxManagerStaysSilent) {
    eng::Scene scene;
    playSfx(scene, &SfxManager::sfxUang);
    playSfx(scene, "sfxFart");
    EXPECT_TRUE(scene.drainSounds().empty());
}

} // namespace
