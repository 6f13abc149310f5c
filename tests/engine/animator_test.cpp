// The animator's states: held ones stay, timed ones pass to the next when
// they have run out, also after the list was replaced under a held state.
#include <gtest/gtest.h>

#include "engine/animator.hpp"
#include "tests/support/test_world.hpp"

namespace {

using testing_support::TestWorld;

class AnimatorTest : public TestWorld {};

TEST_F(AnimatorTest, TimedStatesPassOnAndHeldOnesStay) {
    auto* animator = scene().createTemplate("Jendela")->add<eng::Animator>();
    animator->states = {{"Idle", "idle", 0, ""}, {"Show", "show", 0.5f, "Idle"}};
    auto* live = scene().instantiate(*animator->object())->get<eng::Animator>();
    step(40);
    EXPECT_EQ(live->currentState(), "Idle") << "a held state stays";
    EXPECT_TRUE(live->frameStepResting()) << "nothing to do while it holds";
    live->play("Show");
    runSeconds(0.4);
    EXPECT_EQ(live->currentState(), "Show");
    EXPECT_FALSE(live->frameStepResting());
    runSeconds(0.2);
    EXPECT_EQ(live->currentState(), "Idle") << "run out into the next";
    EXPECT_EQ(live->currentTag(), "idle");
    // A list replaced while a state holds: the new one counts at once.
    ASSERT_TRUE(live->frameStepResting());
    live->states = {{"Idle", "idle", 0.3f, "Walk"}, {"Walk", "walk", 0, ""}, {"Run", "run", 0, ""}};
    runSeconds(0.4);
    EXPECT_EQ(live->currentState(), "Walk") << "a write of the states wakes it";
    live->play("Gone");
    EXPECT_EQ(live->currentState(), "Walk") << "an unknown state is ignored";
}

} // namespace
