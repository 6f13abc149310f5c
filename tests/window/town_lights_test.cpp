// The running town's lamps as the window's picture takes them: by night the
// street lamps and the shop's door light what stands round them, by day none.
#include <gtest/gtest.h>

#include "app/window/frame_view.hpp"
#include "engine/scene.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"

namespace {

TEST(TownLightsTest, TheStreetLampsLightThePictureByNightOnly) {
    testing_support::TestSession game;
    eng::Scene& scene = game->scene();
    constexpr int kSettle = 60;   // frames after each line: the light settles
    auto lamps = [&] {
        frontend::FrameView view;
        frontend::collectFrame(scene, 16.0f / 9.0f, view);
        return view.lamps;
    };
    game.run("pref set PP float 1", kSettle);   // the privacy notice was accepted: the menu shows
    game.run("press TombolPlay", kSettle);
    game.run("player pos -400 6.2 -468", kSettle);   // on the pavement before the shop, facing its door
    game.run("player aim 290 4", kSettle);
    game.run("sky night", kSettle);
    const auto night = lamps();
    EXPECT_GE(night.size(), 3u) << "the lamps along the street and the shop's door";
    EXPECT_LE(night.size(), frontend::kMaxLamps);
    for (const auto& l : night) {
        EXPECT_GT(l.color.r, 0);
        EXPECT_GT(l.position.y, 6.0f) << "the light comes from over the pavement";
    }
    game.run("sky day", kSettle);
    EXPECT_TRUE(lamps().empty()) << "by day the lamps are out";
}

} // namespace
