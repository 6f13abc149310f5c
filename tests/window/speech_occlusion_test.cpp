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
    auto run = [&](const std::string& line) {
        const auto r = game->console().execute(line);
        ASSERT_TRUE(r.ok) << line << ": " << r.text;
        for (int i = 0; i < 10; ++i) game->step();
    };
    auto childShown = [&] {
        frontend::FrameView view;
        frontend::collectFrame(scene, 16.0f / 9.0f, view);
        return std::any_of(view.speech.begin(), view.speech.end(),
                           [](const frontend::SpeechLabel& s) { return s.label->object()->parent()->name == "Bocil"; });
    };
    run("pref set PP float 1");
    run("press TombolPlay");
    run("player pos -440 6.2 -462.5");   // inside the shop, the child beyond its east wall
    run("player aim 105 0");
    EXPECT_FALSE(childShown()) << "the east wall stands between the camera and the child";
    run("player pos -412 6.2 -463");     // outside, on the pavement by the child
    run("player aim 222 0");
    EXPECT_TRUE(childShown());
}

} // namespace
