// The physics of the whole town at play: the touching pairs kept from step to
// step (those of sleeping goods are not read again) are always the true ones.
#include <gtest/gtest.h>

#include "engine/physics/physics_world.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"

namespace {

TEST(ShopPhysicsTest, ThroughAnAutoplayedMorningTheKeptTouchingPairsAreTheTrueOnes) {
    testing_support::TestSession game(7, /*autoplay=*/true);
    game::Session& session = *game;
    eng::PhysicsWorld& physics = session.scene().physics();
    physics.checkTouchingPairs(true);
    const long frames = static_cast<long>(180 / session.frameSeconds());
    for (long i = 0; i < frames; ++i) session.step();
    EXPECT_GT(physics.touchingPairs(), 0u);
    EXPECT_EQ(physics.touchingPairMismatches(), 0);
}

} // namespace
