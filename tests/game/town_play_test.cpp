// The first loop of play in the running town: what the player meets after
// pressing Play.
#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/MessageCard.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"

namespace {

class TownPlayTest : public ::testing::Test {
protected:
    eng::Scene& scene() { return session_->scene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) session_->step();
    }
    void play() {
        frames(2);
        ASSERT_TRUE(session_->console().execute("press TombolPlay").ok);
        frames(2);
    }
    testing_support::TestSession session_;
};

TEST_F(TownPlayTest, EscapeFreesOrLocksTheCursorOncePerPressHoweverLongItIsHeld) {
    play();
    ASSERT_TRUE(scene().app().cursorLocked);
    // From a tap inside one frame to a tenth of a second and more at 60 frames a second.
    for (int held : {0, 1, 2, 3, 6, 7}) {
        const bool before = scene().app().cursorLocked;
        scene().input().setHeld(eng::Key::Escape, true);
        if (held == 0) scene().input().setHeld(eng::Key::Escape, false);
        frames(std::max(held, 1));
        scene().input().setHeld(eng::Key::Escape, false);
        frames(2);
        EXPECT_EQ(scene().app().cursorLocked, !before) << "held " << held << " frames";
        EXPECT_EQ(scene().app().cursorVisible, before);
    }
}

TEST_F(TownPlayTest, NotificationsStackNewestLastSlideInAndFadeOut) {
    play();
    auto* notifier = scene().findFirst<game::testfungsinotif>();
    ASSERT_NE(notifier, nullptr);
    for (int i = 0; i < 5; ++i) notifier->notifSaveGame();
    eng::SceneObject* column = scene().findByName("NotifSystemRoot");
    ASSERT_NE(column, nullptr);
    // Four are shown, a little more than half a second apart; the fifth waits.
    int age = 0;   // frames since the first was shown
    while (column->children().size() < 4 && age < 300) {
        frames(1);
        if (!column->children().empty()) ++age;
    }
    std::vector<game::MessageCard*> cards;
    for (auto& child : column->children()) cards.push_back(child->get<game::MessageCard>());
    ASSERT_EQ(cards.size(), 4u);
    for (size_t i = 1; i < cards.size(); ++i) {
        const eng::UiRect older = cards[i - 1]->placed(), newer = cards[i]->placed();
        EXPECT_GE(newer.y, older.y + older.h) << "copy " << i << " stands below the one before";
    }
    const eng::UiRect settled = cards[0]->placed();
    EXPECT_GT(cards[3]->placed().x, settled.x) << "the newest is still sliding in";
    frames(60);
    EXPECT_EQ(cards[3]->placed().x, settled.x);
    EXPECT_EQ(cards[0]->opacity(), 1.0f);
    frames(static_cast<int>(4.9 * 60) - age - 60);   // 4.9 s into its 5
    EXPECT_LT(cards[0]->opacity(), 0.5f) << "fading out";
    frames(24);
    // The oldest has gone; the next has moved up into its place.
    ASSERT_EQ(column->children().front()->get<game::MessageCard>(), cards[1]);
    EXPECT_NEAR(cards[1]->placed().y, settled.y, 1.0f);
}

} // namespace
