// The window steps the game by measured real time, within bounds.
#include <gtest/gtest.h>

#include "game/session.hpp"
#include "tests/support/test_session.hpp"

namespace {

TEST(SessionStepTest, RealTimeFramesAreClampedSoAStallNeverMakesTheWorldLeap) {
    testing_support::TestSession game;
    game::Session& session = *game;
    auto& time = session.scene().time();
    const struct { double real, game; } cases[] = {{0.016, 0.016}, {0.0, 0.001}, {2.5, 0.1}, {-1, 0.001}};
    for (const auto& c : cases) {
        const double before = time.time();
        session.stepReal(c.real);
        EXPECT_NEAR(time.time() - before, c.game, 1e-6) << c.real;
    }
}

} // namespace
