// Pressing a counter: the kinds a target carries get their operation once
// per press, in table order; kinds not in this build are skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/operations.hpp"
#include "game/player/counter_press.hpp"
#include "tests/support/test_world.hpp"

using testing_support::TestWorld;

namespace {

std::vector<std::string> pressLog;

struct FirstProbe : eng::BehaviourOf<FirstProbe> {
    void buy() { pressLog.push_back("first"); }
};
struct SecondProbe : eng::BehaviourOf<SecondProbe> {
    void buy() { pressLog.push_back("second"); }
    void other() { pressLog.push_back("other"); }
};
const bool registered = eng::registerBehaviour<FirstProbe>("PressProbeFirst", {LAPAK_OP(FirstProbe, buy)}) &&
                        eng::registerBehaviour<SecondProbe>("PressProbeSecond",
                                                            {LAPAK_OP(SecondProbe, buy), LAPAK_OP(SecondProbe, other)});

constexpr game::hand::CounterOperation kProbeTable[] = {
    {"PressProbeNotBuilt", "buy"},
    {"PressProbeFirst", "buy"},
    {"PressProbeSecond", "buy"},
};

struct CounterPressTest : TestWorld {
    CounterPressTest() { pressLog.clear(); }
};

TEST_F(CounterPressTest, EachCarriedKindIsPressedOnceInTableOrder) {
    ASSERT_TRUE(registered);
    eng::SceneObject* counter = scene().create("Counter");
    counter->add<SecondProbe>();   // added first, pressed second
    counter->add<FirstProbe>();
    counter->add<SecondProbe>();   // a second of the same kind is not pressed
    game::hand::pressCounter(*counter, kProbeTable);
    EXPECT_EQ(pressLog, (std::vector<std::string>{"first", "second"}));
}

TEST_F(CounterPressTest, KindsOnChildrenOrMissingAreNotPressed) {
    eng::SceneObject* counter = scene().create("Counter");
    scene().create("Child", counter)->add<FirstProbe>();
    counter->add<SecondProbe>();
    game::hand::pressCounter(*counter, kProbeTable);
    EXPECT_EQ(pressLog, std::vector<std::string>{"second"});
    pressLog.clear();
    game::hand::pressCounter(*scene().create("Bare"), kProbeTable);
    EXPECT_TRUE(pressLog.empty());
}

} // namespace
