// Sleep among many bodies: bodies resting on each other sleep and wake as
// one, an awake stack leaves the others asleep, and the touching pairs of
// sleeping things go on until something takes them apart. Every step also
// reads all touching pairs afresh and compares them with those kept.
#include <gtest/gtest.h>

#include "engine/physics/physics_world.hpp"
#include "tests/support/test_world.hpp"

using namespace eng;
using testing_support::EventLog;
using testing_support::TestWorld;

namespace {

class PhysicsSleepTest : public TestWorld {
protected:
    PhysicsSleepTest() { scene().physics().checkTouchingPairs(true); }
    void TearDown() override {
        EXPECT_EQ(scene().physics().touchingPairMismatches(), 0) << "the kept touching pairs are the true ones";
    }
    SceneObject* floor() { return box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
    RigidBody* crate(const std::string& name, Vec3 at) {
        SceneObject* c = box(name, at, {0.5f, 0.5f, 0.5f});
        c->add<EventLog>();
        return c->add<RigidBody>();
    }
    SceneObject* zone(Vec3 at) {
        SceneObject* z = box("Zone", at, {2, 2, 2});
        z->get<BoxCollider>()->isTrigger = true;
        z->add<EventLog>();
        return z;
    }
};

TEST_F(PhysicsSleepTest, AStackWakesAndSleepsAsOneWhileAnotherSleepsOn) {
    floor();
    RigidBody* lower = crate("Lower", {0, 0.25f, 0});
    RigidBody* upper = crate("Upper", {0, 0.75f, 0});
    RigidBody* lowerB = crate("LowerB", {6, 0.25f, 0});
    RigidBody* upperB = crate("UpperB", {6, 0.75f, 0});
    runSeconds(6);
    ASSERT_TRUE(lower->isSleeping() && upper->isSleeping() && lowerB->isSleeping() && upperB->isSleeping());

    // A kinematic pusher, lower than the crate, slowly nudges the lower
    // crate 5 cm and stays.
    SceneObject* pusher = box("Pusher", {-0.8f, 0.2f, 0}, {0.5f, 0.4f, 0.5f});
    pusher->add<RigidBody>()->isKinematic = true;
    int lowerWoke = -1, upperWoke = -1;
    for (int i = 0; i < 90; ++i) {
        pusher->setPosition({std::min(-0.8f + 0.005f * static_cast<float>(i + 1), -0.45f), 0.2f, 0});
        step();
        if (lowerWoke < 0 && !lower->isSleeping()) lowerWoke = i;
        if (upperWoke < 0 && !upper->isSleeping()) upperWoke = i;
        EXPECT_TRUE(lowerB->isSleeping() && upperB->isSleeping()) << "the other stack sleeps on, step " << i;
    }
    ASSERT_GE(lowerWoke, 0) << "the pusher woke the crate it touched";
    ASSERT_GE(upperWoke, 0);
    EXPECT_LE(upperWoke - lowerWoke, 1) << "and the crate resting on it with it";
    EXPECT_GT(lower->object()->position().x, 0.03f);
    EXPECT_NEAR(upper->object()->position().y, 0.75f, 0.02f) << "still stacked";

    // At rest again they fall asleep in the same step.
    int steps = 0;
    while (!lower->isSleeping() && steps < 500) {
        EXPECT_FALSE(upper->isSleeping()) << "not before the crate under it, step " << steps;
        step();
        ++steps;
    }
    EXPECT_TRUE(lower->isSleeping());
    EXPECT_TRUE(upper->isSleeping());
    EXPECT_NEAR(upper->object()->position().y, 0.75f, 0.02f) << "asleep on the lower crate";
}

TEST_F(PhysicsSleepTest, AKnockedThingWakesWhatItTouchesNotWhatStandsBesideIt) {
    // Goods a few centimetres apart on a board: their bounds overlap, but
    // only a touch joins them, so one knocked wakes nothing it does not touch.
    floor();
    RigidBody* left = crate("Left", {-0.56f, 0.25f, 0});
    RigidBody* middle = crate("Middle", {0, 0.25f, 0});
    RigidBody* right = crate("Right", {0.56f, 0.25f, 0});
    runSeconds(5);
    ASSERT_TRUE(left->isSleeping() && middle->isSleeping() && right->isSleeping());

    // A hop straight up lands where it stood, touching neither neighbour.
    middle->addForce({0, 2, 0}, ForceMode::VelocityChange);
    int steps = 0;
    for (; steps < 400 && (steps == 0 || !middle->isSleeping()); ++steps) {
        step();
        EXPECT_TRUE(left->isSleeping() && right->isSleeping()) << "step " << steps;
    }
    EXPECT_TRUE(middle->isSleeping()) << "at rest again";
    EXPECT_GT(steps, 30);
    EXPECT_NEAR(middle->object()->position().y, 0.25f, 0.01f);

    // Slid into the right one: that one wakes and is pushed, the left one sleeps on.
    middle->addForce({2, 0, 0}, ForceMode::VelocityChange);
    bool rightWoke = false;
    for (int i = 0; i < 120; ++i) {
        step();
        rightWoke = rightWoke || !right->isSleeping();
        EXPECT_TRUE(left->isSleeping()) << "step " << i;
    }
    EXPECT_TRUE(rightWoke);
    EXPECT_GT(right->object()->position().x, 0.6f) << "pushed along";
}

TEST_F(PhysicsSleepTest, AThingStandingStillSleepsSoonerThanOneMovingSlowly) {
    // Slower than the sleep thresholds counts as at rest, and two seconds
    // of it put a body to sleep; standing truly still gets there in half a
    // second. Floating (no gravity, no drag), each keeps its motion.
    struct Case {
        const char* what;
        Vec3 velocity, spin;
        double earliest, latest;   ///< seconds until asleep
    };
    const Case cases[] = {
        {"standing still", {0, 0, 0}, {0, 0, 0}, 0.4, 0.6},
        {"creeping a few millimetres a second", {0.005f, 0, 0}, {0, 0, 0}, 0.4, 0.6},
        {"drifting", {0.1f, 0, 0}, {0, 0, 0}, 1.9, 2.2},
        {"turning slowly", {0, 0, 0}, {0, 0.1f, 0}, 1.9, 2.2},
    };
    for (const Case& c : cases) {
        restart();
        RigidBody* body = crate("Floating", {0, 3, 0});
        body->useGravity = false;
        body->angularDrag = 0;
        body->setVelocity(c.velocity);
        body->setAngularVelocity(c.spin);
        int steps = 0;
        for (; steps < 200 && !body->isSleeping(); ++steps) step();
        const double seconds = steps * kFrame;
        EXPECT_GE(seconds, c.earliest) << c.what;
        EXPECT_LE(seconds, c.latest) << c.what;
    }
}

TEST_F(PhysicsSleepTest, SleepingThingsStayInATriggerUntilItMovesAway) {
    floor();
    RigidBody* c = crate("Crate", {0, 0.25f, 0});
    SceneObject* walker = box("Walker", {0.6f, 0.6f, 0.6f}, {0.5f, 0.5f, 0.5f});
    walker->add<RigidBody>()->isKinematic = true;   // standing still: it falls asleep too
    SceneObject* z = zone({0, 0.5f, 0});
    runSeconds(5);
    ASSERT_TRUE(c->isSleeping());
    ASSERT_TRUE(walker->get<RigidBody>()->isSleeping());
    auto* log = z->get<EventLog>();
    const int crateStays = log->count("stay:Crate"), walkerStays = log->count("stay:Walker");
    step(10);
    EXPECT_EQ(log->count("stay:Crate"), crateStays + 10) << "all asleep, the pairs still touch";
    EXPECT_EQ(log->count("stay:Walker"), walkerStays + 10);

    z->setPosition({10, 0.5f, 0});
    step(30);
    EXPECT_EQ(log->changes(), (std::vector<std::string>{"enter:Crate", "enter:Walker", "leave:Crate", "leave:Walker"}));
    EXPECT_EQ(c->object()->get<EventLog>()->count("leave:Zone"), 1);
    const auto left = std::find(log->lines.begin(), log->lines.end(), "leave:Crate");
    EXPECT_EQ(std::count(left, log->lines.end(), "stay:Crate"), 0) << "no stays once it left";

    z->setPosition({0, 0.5f, 0});
    step(3);
    EXPECT_EQ(log->count("enter:Crate"), 2);
}

TEST_F(PhysicsSleepTest, AVolumeThatGoesLeavesTheSleepersInItAsleep) {
    // A walker's volume over goods at rest, as by a shelf: however it goes,
    // nothing rested on it, so nothing wakes. A solid box that goes wakes
    // what rested on it (see PhysicsBodyTest).
    enum class Going { Hidden, Disabled, Destroyed };
    for (Going going : {Going::Hidden, Going::Disabled, Going::Destroyed}) {
        restart();
        scene().physics().checkTouchingPairs(true);
        floor();
        RigidBody* left = crate("Left", {-0.4f, 0.25f, 0});
        RigidBody* right = crate("Right", {0.4f, 0.25f, 0});
        SceneObject* walker = zone({0, 0.9f, 0.5f});
        walker->add<RigidBody>()->isKinematic = true;
        runSeconds(5);
        ASSERT_TRUE(left->isSleeping() && right->isSleeping());
        ASSERT_EQ(walker->get<EventLog>()->count("enter:Left"), 1) << "the volume holds them";
        if (going == Going::Hidden) walker->setActive(false);
        if (going == Going::Disabled) walker->get<BoxCollider>()->enabled = false;
        if (going == Going::Destroyed) scene().destroy(walker);
        for (int i = 0; i < 10; ++i) {
            step();
            EXPECT_TRUE(left->isSleeping() && right->isSleeping()) << "step " << i << ", way " << static_cast<int>(going);
        }
    }
}

TEST_F(PhysicsSleepTest, AVolumeSwitchedBackOnWhileItMovesLeavesTheSleepersInItAsleep) {
    // The name label's box in front of the player goes off while the hand
    // carries something and comes back on at each put-down, over goods at
    // rest: a volume pushes nothing, so they sleep on, and the volume, awake
    // as it moves, still finds them.
    enum class Back { Shown, Enabled };
    for (Back back : {Back::Shown, Back::Enabled}) {
        restart();
        scene().physics().checkTouchingPairs(true);
        floor();
        RigidBody* left = crate("Left", {-0.4f, 0.25f, 0});
        RigidBody* right = crate("Right", {0.4f, 0.25f, 0});
        runSeconds(5);
        ASSERT_TRUE(left->isSleeping() && right->isSleeping());
        SceneObject* label = zone({0, 0.9f, 0.5f});
        label->add<RigidBody>()->isKinematic = true;
        auto sway = [&](int i) { label->setPosition({0.001f * static_cast<float>(i % 2), 0.9f, 0.5f}); };
        for (int i = 0; i < 10; ++i) {
            sway(i);
            step();
        }
        ASSERT_EQ(label->get<EventLog>()->count("enter:Left"), 1);
        if (back == Back::Shown) label->setActive(false);
        else label->get<BoxCollider>()->enabled = false;
        step(3);
        if (back == Back::Shown) label->setActive(true);
        else label->get<BoxCollider>()->enabled = true;
        for (int i = 0; i < 10; ++i) {
            sway(i);
            step();
            EXPECT_TRUE(left->isSleeping() && right->isSleeping()) << "step " << i << ", way " << static_cast<int>(back);
        }
        EXPECT_EQ(label->get<EventLog>()->count("enter:Left"), 2) << "way " << static_cast<int>(back);
        EXPECT_EQ(label->get<EventLog>()->count("enter:Right"), 2) << "way " << static_cast<int>(back);
    }
}

TEST_F(PhysicsSleepTest, ARestingContactHoldsUntilSomethingTakesItApart) {
    // Two crates asleep on the floor; something happens near the first. A
    // contact at rest is passed over by the steps until one of its sides
    // wakes or loses a manifold; whatever happens, it ends and begins as it
    // would had every step read it.
    enum class Way { VolumePasses, Lifted, FloorHidden, NeighbourDestroyed };
    struct Case {
        Way way;
        std::vector<std::string> crateChanges;   ///< the first crate's events after the way
        bool floorStays;                         ///< the second crate's contact goes on
    };
    const std::vector<Case> cases = {
        {Way::VolumePasses, {"enter:Zone", "leave:Zone"}, true},
        {Way::Lifted, {"end:Floor", "begin:Floor"}, true},
        {Way::FloorHidden, {}, false},
        {Way::NeighbourDestroyed, {}, true},
    };
    for (const Case& c : cases) {
        restart();
        scene().physics().checkTouchingPairs(true);
        SceneObject* ground = floor();
        RigidBody* first = crate("First", {0, 0.25f, 0});
        RigidBody* second = crate("Second", {3, 0.25f, 0});
        runSeconds(5);
        ASSERT_TRUE(first->isSleeping() && second->isSleeping());
        ASSERT_EQ(scene().physics().touchingPairs(), 2u);
        auto* log = first->object()->get<EventLog>();
        const size_t before = log->changes().size();
        const int way = static_cast<int>(c.way);

        if (c.way == Way::VolumePasses) {
            SceneObject* walker = zone({-3, 0.9f, 0});
            walker->add<RigidBody>()->isKinematic = true;
            for (int i = 0; i < 40; ++i) {
                walker->setPosition({-3 + 0.15f * static_cast<float>(i), 0.9f, 0});
                step();
            }
            EXPECT_TRUE(first->isSleeping()) << "a volume wakes nothing";
        } else if (c.way == Way::Lifted) {
            first->setVelocity({0, 3, 0});
            runSeconds(3);
        } else if (c.way == Way::FloorHidden) {
            ground->setActive(false);
            step(5);
            EXPECT_LT(first->object()->position().y, 0.2f) << "the crates fall";
        } else {
            scene().destroy(second->object());
            step(5);
        }
        const auto changes = log->changes();
        EXPECT_EQ(std::vector<std::string>(changes.begin() + static_cast<long>(before), changes.end()), c.crateChanges)
            << "way " << way;
        if (c.floorStays) {
            EXPECT_EQ(log->count("end:Floor"), log->count("begin:Floor") - 1) << "way " << way;
            if (c.way != Way::NeighbourDestroyed) {
                EXPECT_EQ(second->object()->get<EventLog>()->count("end:Floor"), 0) << "way " << way;
            }
        }
        EXPECT_EQ(scene().physics().touchingPairMismatches(), 0) << "way " << way;
    }
}

} // namespace
