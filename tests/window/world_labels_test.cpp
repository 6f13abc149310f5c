// The world's labels on the screen: bubbles stay inside it, signs give way
// to nearer signs and to the characters' lines, and in the running town the
// stands' row of signs seen from aside reads without overlaps.
#include <gtest/gtest.h>

#include "app/window/world_labels.hpp"
#include "engine/scene.hpp"
#include "tests/support/test_session.hpp"
#include "tests/window/headless_interface.hpp"

namespace {

using frontend::PlacedWorldLabel;
using frontend::WorldLabelRequest;

const ImVec2 kScreen{1280, 720};
constexpr float kPad = 6;

bool inside(const PlacedWorldLabel& p, ImVec2 screen) {
    return p.boxMin.x >= 0 && p.boxMin.y >= 0 && p.boxMax.x <= screen.x && p.boxMax.y <= screen.y;
}

bool overlap(const PlacedWorldLabel& a, const PlacedWorldLabel& b) {
    return a.boxMin.x < b.boxMax.x && b.boxMin.x < a.boxMax.x && a.boxMin.y < b.boxMax.y && b.boxMin.y < a.boxMax.y;
}

TEST(WorldLabelsTest, ABubbleStandsOverItsPointAndIsPushedInsideTheScreenAtItsEdges) {
    struct Case {
        const char* where;
        ImVec2 anchor;
        ImVec2 expectedTextTopLeft;
    };
    const ImVec2 size{200, 40};
    const Case cases[] = {
        {"the middle", {640, 360}, {540, 314}},
        {"the left edge", {30, 360}, {2 * kPad, 314}},
        {"the right edge", {1270, 360}, {1280 - 2 * kPad - 200, 314}},
        {"the top edge", {640, 10}, {540, 2 * kPad}},
        {"a corner", {1, 1}, {2 * kPad, 2 * kPad}},
    };
    for (const Case& c : cases) {
        const auto placed = frontend::placeWorldLabels({{c.anchor, size, 5, false}}, kScreen, kPad);
        ASSERT_EQ(placed.size(), 1u) << c.where;
        EXPECT_FLOAT_EQ(placed[0].textTopLeft.x, c.expectedTextTopLeft.x) << c.where;
        EXPECT_FLOAT_EQ(placed[0].textTopLeft.y, c.expectedTextTopLeft.y) << c.where;
        EXPECT_TRUE(inside(placed[0], kScreen)) << c.where;
    }
    // A point off the screen shows nothing; a text wider than the screen starts at its left.
    EXPECT_TRUE(frontend::placeWorldLabels({{{-5, 360}, size, 5, false}}, kScreen, kPad).empty());
    EXPECT_TRUE(frontend::placeWorldLabels({{{640, 730}, size, 5, false}}, kScreen, kPad).empty());
    const auto wide = frontend::placeWorldLabels({{{640, 360}, {1400, 40}, 5, false}}, kScreen, kPad);
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_FLOAT_EQ(wide[0].textTopLeft.x, 2 * kPad);
}

TEST(WorldLabelsTest, SignsGiveWayToNearerSignsAndToEveryLineButLinesNeverDo) {
    const ImVec2 size{120, 36};
    const std::vector<WorldLabelRequest> requests{
        {{600, 300}, size, 9, true},    // 0: a sign behind the next one
        {{640, 300}, size, 4, true},    // 1: the nearest sign
        {{900, 300}, size, 12, true},   // 2: a sign clear of the others
        {{660, 310}, size, 20, false},  // 3: a character's line far behind the signs
        {{700, 320}, size, 2, false},   // 4: another line, nearer still, on the first
    };
    const auto placed = frontend::placeWorldLabels(requests, kScreen, kPad);
    std::vector<size_t> drawn;
    for (const auto& p : placed) drawn.push_back(p.request);
    // Lines first (both, though they overlap), then the signs left clear of them;
    // drawn farthest first so the nearest lies on top.
    EXPECT_EQ(drawn, (std::vector<size_t>{3, 2, 4}));
}

TEST(WorldLabelsTownTest, TheStandsSignsSeenFromAsideNeverOverlapAndTheNearestShows) {
    testing_support::TestSession game;
    testing_support::HeadlessInterface ui{1};
    game.run("pref set PP float 1");
    game.run("pref set panduan float 0");
    game.run("press TombolPlay");
    game.run("player pos -438 6.2 -464");   // inside the shop, the row of stands along the wall ahead on the left
    int mostShown = 0;
    for (int yaw = 200; yaw <= 280; yaw += 10) {
        game.run("player aim " + std::to_string(yaw) + " 12");
        ui.frame(game->scene(), 0, 0, false);
        const auto& placed = ui.painter.worldLabels();
        mostShown = std::max(mostShown, static_cast<int>(placed.size()));
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_TRUE(inside(placed[i], kScreen)) << "yaw " << yaw;
            for (size_t j = i + 1; j < placed.size(); ++j) EXPECT_FALSE(overlap(placed[i], placed[j])) << "yaw " << yaw;
        }
    }
    EXPECT_GE(mostShown, 2) << "the nearest signs still show";
}

} // namespace
