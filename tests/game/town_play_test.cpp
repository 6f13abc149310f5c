// The first loop of play in the running town: what the player meets after
// pressing Play.
#include <gtest/gtest.h>

#include "engine/scene.hpp"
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

} // namespace
