// The child's speech label by the shop's door, seen from inside the shop:
// through the east wall it does not show; through the open door it does.
#include <algorithm>

#include <gtest/gtest.h>

#include "app/window/frame_view.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"

namespace {

TEST(SpeechOcclusionTest, TheChildsLabelShowsOnlyWhereNoWallHidesIt) {
    testing_support::TestSession game;
    eng::Scene& scene = game->scene();
    constexpr int kSettle = 10;   // frames after each line
    auto childShown = [&] {
        frontend::FrameView view;
        frontend::collectFrame(scene, 16.0f / 9.0f, view);
        return std::any_of(view.speech.begin(), view.speech.end(),
                           [](const frontend::SpeechLabel& s) { return s.label->object()->parent()->name == "Bocil"; });
    };
    game.run("pref set PP float 1", kSettle);
    game.run("press TombolPlay", kSettle);
    game.run("player pos -440 6.2 -462.5", kSettle);   // inside the shop, the child beyond its east wall
    game.run("player aim 105 0", kSettle);
    EXPECT_FALSE(childShown()) << "the east wall stands between the camera and the child";
    game.run("player pos -412 6.2 -463", kSettle);     // outside, on the pavement by the child
    game.run("player aim 222 0", kSettle);
    EXPECT_TRUE(childShown());
}

} // namespace
