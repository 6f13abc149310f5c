// Trigger volumes: enter once, stay every step while inside, leave once; to
// both sides, each pair on its own.
#include <gtest/gtest.h>

#include "engine/physics/physics_world.hpp"
#include "tests/support/test_world.hpp"

using namespace eng;
using testing_support::EventLog;
using testing_support::TestWorld;

namespace {

/// Walks its object along +x at a fixed speed, by its transform.
struct Walker : BehaviourOf<Walker> {
    float speed = 2;
    void onFrame() override { object()->setPosition(object()->position() + Vec3(speed * time().deltaTime(), 0, 0)); }
};

/// Hears only the stays.
struct StayCounter : BehaviourOf<StayCounter> {
    int stays = 0;
    void onTriggerStay(SceneObject&) override { ++stays; }
};

class PhysicsTriggerTest : public TestWorld {
protected:
    SceneObject* zone(const std::string& name, Vec3 at, Vec3 size = {2, 2, 2}) {
        SceneObject* z = box(name, at, size, "pc");
        z->get<BoxCollider>()->isTrigger = true;
        z->add<EventLog>();
        return z;
    }
    /// A kinematic body that walks by its transform, with an event log.
    SceneObject* walker(const std::string& name, Vec3 at, float speed = 2) {
        SceneObject* w = box(name, at, {0.5f, 0.5f, 0.5f});
        w->add<RigidBody>()->isKinematic = true;
        w->add<Walker>()->speed = speed;
        w->add<EventLog>();
        return w;
    }
};

TEST_F(PhysicsTriggerTest, BodyWalkingThroughEntersOnceStaysWhileInsideAndLeavesOnce) {
    SceneObject* z = zone("Zone", {0, 0, 0});
    SceneObject* w = walker("Walker", {-3, 0, 0});
    runSeconds(4);   // from x = -3 to x = 5, through the zone from -1.25 to 1.25
    auto* log = w->get<EventLog>();
    EXPECT_EQ(log->changes(), (std::vector<std::string>{"enter:Zone", "leave:Zone"}));
    EXPECT_EQ(z->get<EventLog>()->changes(), (std::vector<std::string>{"enter:Walker", "leave:Walker"}));
    // 2.5 units inside at 2 units a second: about 62 steps, all stays between enter and leave.
    EXPECT_NEAR(log->count("stay:Zone"), 62, 3);
    auto enter = std::find(log->lines.begin(), log->lines.end(), "enter:Zone");
    auto leave = std::find(log->lines.begin(), log->lines.end(), "leave:Zone");
    EXPECT_EQ(std::count(enter, leave, "stay:Zone"), log->count("stay:Zone"));
}

TEST_F(PhysicsTriggerTest, SeveralBodiesEachGetTheirOwnEvents) {
    SceneObject* z = zone("Zone", {0, 0, 0});
    walker("Slow", {-2, 0, 0}, 1);
    walker("Fast", {-2, 0.5f, 0}, 4);
    walker("Still", {0, -0.5f, 0}, 0);
    runSeconds(3);
    EXPECT_EQ(scene().findByName("Slow")->get<EventLog>()->changes(), std::vector<std::string>{"enter:Zone"});
    EXPECT_EQ(scene().findByName("Fast")->get<EventLog>()->changes(), (std::vector<std::string>{"enter:Zone", "leave:Zone"}));
    EXPECT_EQ(scene().findByName("Still")->get<EventLog>()->changes(), std::vector<std::string>{"enter:Zone"});
    // The zone hears each of them, in the order of their steps.
    EXPECT_EQ(z->get<EventLog>()->changes(),
              (std::vector<std::string>{"enter:Still", "enter:Fast", "enter:Slow", "leave:Fast"}));
}

TEST_F(PhysicsTriggerTest, TwoStaticCollidersMakeNoEvents) {
    SceneObject* z = zone("Zone", {0, 0, 0});
    box("Wall", {0, 0, 0});
    SceneObject* sliding = box("Sliding", {-3, 0, 0}, {0.5f, 0.5f, 0.5f});
    sliding->add<Walker>();
    runSeconds(2);
    EXPECT_TRUE(z->get<EventLog>()->lines.empty()) << "a pair needs a body or a character on one side";
}

TEST_F(PhysicsTriggerTest, TriggerOnAChildOfABodyTellsTheChildAndTheBody) {
    zone("Zone", {0, 0, 0});
    SceneObject* cart = scene().create("Cart");
    cart->setPosition({-3, 0, 0});
    cart->add<RigidBody>()->isKinematic = true;
    cart->add<Walker>();
    auto* cartLog = cart->add<EventLog>();
    SceneObject* sensor = box("Sensor", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, "Untagged", cart);
    sensor->get<BoxCollider>()->isTrigger = true;
    auto* sensorLog = sensor->add<EventLog>();
    runSeconds(4);
    EXPECT_EQ(sensorLog->changes(), (std::vector<std::string>{"enter:Zone", "leave:Zone"}));
    EXPECT_EQ(cartLog->changes(), (std::vector<std::string>{"enter:Zone", "leave:Zone"}));
}

TEST_F(PhysicsTriggerTest, AVolumeHearsWhichBoxOfABodyPassesThroughIt) {
    // A body of two boxes (one shape of two children) drives through a
    // small zone: the front box, then the back one, each its own pair.
    auto* log = zone("Zone", {0, 0, 0}, {0.5f, 0.5f, 0.5f})->get<EventLog>();
    SceneObject* cart = scene().create("Cart");
    cart->setPosition({-4, 0, 0});
    cart->add<RigidBody>()->isKinematic = true;
    cart->add<Walker>();
    box("Front", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, "Untagged", cart);
    box("Back", {-5, 0, 0}, {0.5f, 0.5f, 0.5f}, "Untagged", cart);
    runSeconds(4);
    EXPECT_EQ(log->changes(), (std::vector<std::string>{"enter:Front", "leave:Front", "enter:Back", "leave:Back"}));
}

TEST_F(PhysicsTriggerTest, HiddenObjectsNeverHearAndDestroyedOnesTakePartUntilTheFrameEnds) {
    SceneObject* z = zone("Zone", {0, 0, 0});
    SceneObject* w = walker("Walker", {0, 0, 0}, 0);
    step();
    ASSERT_EQ(w->get<EventLog>()->changes(), std::vector<std::string>{"enter:Zone"});
    z->setActive(false);
    step(5);
    EXPECT_EQ(w->get<EventLog>()->changes(), std::vector<std::string>{"enter:Zone"}) << "hidden: forgotten, no leave";
    z->setActive(true);
    step();
    EXPECT_EQ(w->get<EventLog>()->changes(), (std::vector<std::string>{"enter:Zone", "enter:Zone"}));

    // A frame of three physics steps: a zone destroyed in the first step's
    // handler still counts in the other two, then it is gone without a leave.
    struct DestroyOnStay : BehaviourOf<DestroyOnStay> {
        void onTriggerStay(SceneObject&) override { world().destroy(object()); }
    };
    z->add<DestroyOnStay>();
    const size_t before = w->get<EventLog>()->lines.size();
    scene().frame(0.06);
    EXPECT_EQ(w->get<EventLog>()->lines.size() - before, 3u);
    step(3);
    EXPECT_EQ(w->get<EventLog>()->lines.size() - before, 3u);
    EXPECT_EQ(w->get<EventLog>()->lines.back(), "stay:Zone");
}

TEST_F(PhysicsTriggerTest, RigidBodiesAtRestStillStayInside) {
    SceneObject* z = zone("Zone", {0, 0.5f, 0}, {4, 2, 4});
    box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject* crate = box("Crate", {0, 0.3f, 0}, {0.5f, 0.5f, 0.5f});
    auto* rb = crate->add<RigidBody>();
    runSeconds(4);
    ASSERT_TRUE(rb->isSleeping());
    auto* log = z->get<EventLog>();
    const int stays = log->count("stay:Crate");
    step(10);
    EXPECT_EQ(log->count("stay:Crate"), stays + 10);
    EXPECT_EQ(log->changes(), std::vector<std::string>{"enter:Crate"});
}

TEST_F(PhysicsTriggerTest, BehaviourAddedInsideAVolumeHearsFromTheNextStep) {
    zone("Zone", {0, 0, 0});
    SceneObject* w = walker("Walker", {0, 0, 0}, 0);
    step(5);
    // Its object has heard events before: the newcomer must still be found.
    auto* counter = w->add<StayCounter>();
    step(4);
    EXPECT_EQ(counter->stays, 4);
    EXPECT_EQ(w->get<EventLog>()->count("stay:Zone"), 8) << "the first listener goes on hearing each stay once";
}

} // namespace

// Turned boxes: a trigger pair touches only where the boxes truly overlap,
// also when only a crossing of their edges keeps them apart.
TEST_F(PhysicsTriggerTest, TurnedBoxesTouchExactlyWhereTheyOverlap) {
    struct Case { Vec3 at; bool touches; };
    const Case cases[] = {
        {{0.3f, 0.2f, 0.1f}, true},        {{-0.872f, 0.216f, -0.872f}, true}, {{-0.95f, 0.235f, -0.95f}, true},
        {{-1.09f, 0.27f, -1.09f}, false},  // apart along an edge crossing only
        {{2, 0, 0}, false},
    };
    for (const Case& c : cases) {
        restart();
        SceneObject* z = zone("Zone", {0, 0, 0}, {1, 1, 1});
        z->setEulerAngles({0, 0, 45});
        SceneObject* w = walker("Turned", c.at, 0);
        w->get<BoxCollider>()->size = {1, 1, 1};
        w->setEulerAngles({45, 0, 0});
        runSeconds(0.1f);
        EXPECT_EQ(w->get<EventLog>()->count("enter:Zone"), c.touches ? 1 : 0) << c.at.x << " " << c.at.y << " " << c.at.z;
    }
}

// A walker's volume (a trigger on a kinematic body) walking in small steps
// keeps a broadphase entry that reaches ahead of it by its speed: it must
// still hear every box it passes and no other, at any speed, either way,
// and after a jump over one of them.
TEST_F(PhysicsTriggerTest, AWalkersVolumeHearsEveryBoxItPassesAtAnySpeedAndAfterAJump) {
    struct Case { float from, speed, seconds, jumpAt = -1, jumpTo = 0; std::vector<std::string> heard; };
    const std::vector<std::string> forth{"enter:B0", "leave:B0", "enter:B1", "leave:B1", "enter:B2", "leave:B2"};
    const std::vector<std::string> back{"enter:B2", "leave:B2", "enter:B1", "leave:B1", "enter:B0", "leave:B0"};
    const Case cases[] = {
        {-3.5f, 0.5f, 14, -1, 0, forth},
        {-3.5f, 2, 3.5f, -1, 0, forth},
        {-3.5f, 6, 1.2f, -1, 0, forth},
        {3.5f, -2, 3.5f, -1, 0, back},
        {-3.5f, 2, 3.5f, 1.25f, 1, {"enter:B0", "leave:B0", "enter:B2", "leave:B2"}},   // from x = -1 to 1, over B1
    };
    for (const Case& c : cases) {
        restart();
        for (int i = 0; i < 3; ++i) box("B" + std::to_string(i), {-2.0f + 2.0f * static_cast<float>(i), 0, 0}, {0.5f, 0.5f, 0.5f});
        SceneObject* w = scene().create("Volume");
        w->setPosition({c.from, 0, 0});
        w->add<RigidBody>()->isKinematic = true;
        auto* volume = w->add<BoxCollider>();
        volume->size = {0.5f, 0.5f, 0.5f};
        volume->isTrigger = true;
        w->add<Walker>()->speed = c.speed;
        auto* log = w->add<EventLog>();
        if (c.jumpAt > 0) {
            runSeconds(c.jumpAt);
            w->setPosition({c.jumpTo, 0, 0});
        }
        runSeconds(c.seconds - std::max(c.jumpAt, 0.0f));
        EXPECT_EQ(log->changes(), c.heard) << "from " << c.from << " at " << c.speed;
        // Inside a box for its width and the volume's, 1 unit, a stay every physics step.
        if (c.jumpAt < 0) {
            const float steps = 1 / (std::abs(c.speed) * scene().time().fixedDeltaTime());
            EXPECT_NEAR(log->count("stay:B1"), steps, 2) << "at " << c.speed;
        }
    }
}
