// Navigation: the bake from boxes, and agents walking through the crowd.
#include <gtest/gtest.h>

#include <functional>

#include "engine/nav/navigation_world.hpp"
#include "engine/scene.hpp"
#include "tests/support/test_world.hpp"

using namespace eng;
using testing_support::TestWorld;

namespace {

constexpr float kGround = 5.2f;   // the town's ground height

class NavTest : public TestWorld {
protected:
    NavigationWorld& nav() { return scene().navigation(); }

    template <class Box>
    SceneObject* box(Vec3 center, Vec3 size, float yawDegrees = 0) {
        SceneObject* o = scene().create("box");
        o->setLocalPosition(center);
        o->setEulerAngles({0, yawDegrees, 0});
        o->add<Box>()->size = size;
        return o;
    }
    /// Walkable ground with its top at the town's ground height.
    SceneObject* ground(float x, float z, float sizeX, float sizeZ) {
        return box<NavWalkable>({x, kGround - 0.5f, z}, {sizeX, 1, sizeZ});
    }
    /// A wall standing on the ground.
    SceneObject* wall(float x, float z, float sizeX, float sizeZ, float yawDegrees = 0) {
        return box<NavObstacle>({x, kGround + 1.5f, z}, {sizeX, 3, sizeZ}, yawDegrees);
    }
    eng::NavAgent* walker(float x, float z) {
        SceneObject* o = scene().create("walker");
        o->setLocalPosition({x, kGround, z});
        return o->add<eng::NavAgent>();
    }
    /// Steps until `done` holds or `seconds` pass, calling `watch` every frame.
    bool runUntil(const std::function<bool()>& done, double seconds, const std::function<void()>& watch = {}) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            step();
            if (watch) watch();
            if (done()) return true;
        }
        return false;
    }
    static float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

// --- the bake ---------------------------------------------------------------------

TEST_F(NavTest, BakeNeedsShownWalkableGround) {
    EXPECT_FALSE(nav().bake()) << "an empty scene has no mesh";
    EXPECT_FALSE(nav().nearestPoint({0, 0, 0}));
    SceneObject* g = ground(0, 0, 20, 20);
    g->setActive(false);
    EXPECT_FALSE(nav().bake()) << "hidden ground is not baked";
    g->setActive(true);
    ASSERT_TRUE(nav().bake());
    auto p = nav().nearestPoint({3, 9, -2});
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->y, kGround, 0.25f);
    EXPECT_NEAR(p->x, 3, 0.01f);
}

TEST_F(NavTest, ObstaclesAreCarvedWithRoomAroundThemAndTheirTurnHonoured) {
    ground(0, 0, 30, 30);
    SceneObject* w = wall(0, 0, 6, 6, 45);   // a diamond seen from above
    ASSERT_TRUE(nav().bake());
    auto outsideBy = [&](Vec3 p) {   // distance from the turned square's footprint
        Vec3 local = glm::inverse(w->rotation()) * (p - w->position());
        return std::hypot(std::max(std::fabs(local.x) - 3, 0.0f), std::max(std::fabs(local.z) - 3, 0.0f));
    };
    for (Vec3 inside : {Vec3(0, kGround, 0), Vec3(2, kGround, 0), Vec3(0, kGround, -3.5f)}) {
        auto p = nav().nearestPoint(inside);
        ASSERT_TRUE(p);
        EXPECT_GT(outsideBy(*p), 0.15f) << "kept clear of the obstacle, at " << p->x << "," << p->z;
        EXPECT_LT(outsideBy(*p), 1.0f) << "but not by much more than an agent's radius";
    }
    // The corners of the unturned square are open ground.
    auto corner = nav().nearestPoint({2.9f, kGround, 2.9f});
    ASSERT_TRUE(corner);
    EXPECT_LT(flatDistance(*corner, {2.9f, kGround, 2.9f}), 0.05f);
}

// --- walking ------------------------------------------------------------------------

TEST_F(NavTest, WalksAroundAnObstacleToItsDestinationAndArrives) {
    ground(0, 0, 40, 40);
    wall(0, 0, 30, 1);   // between start and goal, open at both ends
    ASSERT_TRUE(nav().bake());
    eng::NavAgent* a = walker(0, -8);
    const Vec3 goal(0, kGround, 8);
    ASSERT_TRUE(a->setDestination(goal));
    EXPECT_FALSE(a->hasArrived());
    step();
    EXPECT_GT(a->remainingDistance(), 20.0f) << "measured along the path round the wall";

    float walked = 0;
    Vec3 last = a->object()->position();
    auto watch = [&] {
        Vec3 now = a->object()->position();
        walked += glm::length(now - last);
        last = now;
        EXPECT_FALSE(std::fabs(now.x) < 15 && std::fabs(now.z) < 0.5f) << "walked through the wall at " << now.x;
    };
    ASSERT_TRUE(runUntil([&] { return a->hasArrived(); }, 60, watch));
    EXPECT_LT(flatDistance(a->object()->position(), goal), 0.3f);
    EXPECT_GT(walked, 30.0f) << "around the wall's end, not through it";
    EXPECT_LT(a->remainingDistance(), 0.3f);
    runSeconds(1);
    EXPECT_LT(glm::length(a->velocity()), 0.05f) << "it stays at its destination";
}

TEST_F(NavTest, FacesItsMotionAndWritesItsObjectsTransform) {
    ground(0, 0, 40, 40);
    ASSERT_TRUE(nav().bake());
    eng::NavAgent* a = walker(-10, 0);
    a->object()->setEulerAngles({0, 180, 0});   // facing away from the goal
    ASSERT_TRUE(a->setDestination({10, kGround, 0}));
    runSeconds(2);
    EXPECT_GT(a->object()->position().x, -8.0f);
    EXPECT_NEAR(a->object()->position().y, kGround, 0.25f);
    EXPECT_GT(a->object()->forward().x, 0.95f) << "turned towards +x";

    // Facing across the way to go, either side: it turns the shorter way at
    // its angular speed (120 degrees a second), not at once.
    for (float startYaw : {0.0f, 180.0f}) {
        restart();
        ground(0, 0, 40, 40);
        ASSERT_TRUE(nav().bake());
        eng::NavAgent* b = walker(-10, 0);
        b->object()->setEulerAngles({0, startYaw, 0});
        ASSERT_TRUE(b->setDestination({10, kGround, 0}));
        runSeconds(0.25);
        const Vec3 f = b->object()->forward();
        const float yaw = std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
        EXPECT_NEAR(std::fabs(yaw - startYaw), 28.0f, 3.0f) << "from " << startYaw;
        EXPECT_NEAR(std::fabs(yaw - 90.0f), 62.0f, 3.0f) << "from " << startYaw << ": towards +x";
        runSeconds(1);
        EXPECT_GT(b->object()->forward().x, 0.999f) << "from " << startYaw;
    }
}

TEST_F(NavTest, MovesSmoothlyEveryStepBetweenTheCrowdsPlans) {
    // The crowd plans a few steps at once; the walker's object (and so its
    // body and volumes) still goes on every step, and its distance left
    // shrinks with it.
    ground(0, 0, 40, 40);
    ASSERT_TRUE(nav().bake());
    eng::NavAgent* a = walker(-10, 0);
    ASSERT_TRUE(a->setDestination({10, kGround, 0}));
    EXPECT_NEAR(a->remainingDistance(), 20.0f, 0.5f) << "the path is known at once";
    runSeconds(1);   // up to speed
    Vec3 last = a->object()->position();
    float lastLeft = a->remainingDistance();
    const float perStep = a->speed * static_cast<float>(kFrame);
    for (int i = 0; i < 12; ++i) {
        step();
        const Vec3 now = a->object()->position();
        EXPECT_NEAR(now.x - last.x, perStep, 0.25f * perStep) << "step " << i;
        EXPECT_NEAR(a->remainingDistance(), lastLeft - (now.x - last.x), 0.02f) << "step " << i;
        last = now;
        lastLeft = a->remainingDistance();
    }
}

TEST_F(NavTest, ADestinationOffTheMeshGoesToTheNearestReachablePoint) {
    ground(0, 0, 20, 20);                // x, z in -10..10
    ground(30, 0, 6, 6);                 // an island no path reaches
    wall(5, 5, 4, 4);                    // a block in the corner quarter
    ASSERT_TRUE(nav().bake());
    // Where a target lies at the ground's edge, the walker stops about its
    // body's radius short of it.
    struct Case {
        const char* what;
        Vec3 asked;
        Vec3 expected;   // where the agent ends (x, z)
    };
    const Case cases[] = {
        {"beyond the ground's edge", {-20, kGround, 0}, {-9.5f, kGround, 0}},
        {"high above the ground", {0, kGround + 3, 4}, {0, kGround, 4}},
        {"on an island", {30, kGround, 0}, {9.5f, kGround, 0}},
        {"inside an obstacle", {5, kGround + 1, 6.5f}, {5, kGround, 7.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::NavAgent* a = walker(0, 0);
        ASSERT_TRUE(a->setDestination(c.asked));
        EXPECT_LT(flatDistance(a->destination(), c.expected), 0.4f);
        ASSERT_TRUE(runUntil([&] { return a->hasArrived(); }, 30));
        EXPECT_LT(flatDistance(a->object()->position(), c.expected), 0.8f);
        scene().destroy(a->object());
        step();
    }
}

TEST_F(NavTest, TwoAgentsCrossingKeepClearOfEachOther) {
    ground(0, 0, 40, 40);
    ASSERT_TRUE(nav().bake());
    eng::NavAgent* a = walker(-10, 0);
    eng::NavAgent* b = walker(10, 0.2f);
    ASSERT_TRUE(a->setDestination({10, kGround, 0}));
    ASSERT_TRUE(b->setDestination({-10, kGround, 0}));
    float closest = 1e9f;
    auto watch = [&] {
        closest = std::min(closest, flatDistance(a->object()->position(), b->object()->position()));
    };
    ASSERT_TRUE(runUntil([&] { return a->hasArrived() && b->hasArrived(); }, 30, watch));
    // Bumping alone would leave them touching (the sum of their radii); they
    // steer round each other instead.
    EXPECT_GT(closest, a->radius + b->radius + 0.15f) << "they did not avoid each other";
}

TEST_F(NavTest, WalkersWhoseCoursesMeetLaterStillKeepClear) {
    // Neither starts in the other's way: their courses meet only after a
    // while (a right-angle crossing, a faster walker catching up from behind).
    struct Case {
        const char* name;
        Vec3 fromA, toA, fromB, toB;
        float speedA, speedB;
    };
    const Case cases[] = {
        {"right angle", {-10, kGround, 0}, {10, kGround, 0}, {0.2f, kGround, -10}, {0.2f, kGround, 10}, 3.5f, 3.5f},
        {"catching up", {-14, kGround, 0}, {14, kGround, 0}, {-9, kGround, 0.1f}, {6, kGround, 0.1f}, 3.5f, 1.0f},
    };
    for (const Case& c : cases) {
        restart();
        ground(0, 0, 40, 40);
        ASSERT_TRUE(nav().bake());
        eng::NavAgent* a = walker(c.fromA.x, c.fromA.z);
        eng::NavAgent* b = walker(c.fromB.x, c.fromB.z);
        a->speed = c.speedA;
        b->speed = c.speedB;
        ASSERT_TRUE(a->setDestination(c.toA));
        ASSERT_TRUE(b->setDestination(c.toB));
        float closest = 1e9f;
        auto watch = [&] {
            closest = std::min(closest, flatDistance(a->object()->position(), b->object()->position()));
        };
        ASSERT_TRUE(runUntil([&] { return a->hasArrived() && b->hasArrived(); }, 40, watch)) << c.name;
        EXPECT_GT(closest, a->radius + b->radius + 0.15f) << c.name << ": they did not avoid each other";
    }
}

TEST_F(NavTest, TwoGroupsWalkingThroughEachOtherKeepClearAndArrive) {
    // Each walker meets several of the other group at once.
    ground(0, 0, 40, 40);
    ASSERT_TRUE(nav().bake());
    std::vector<eng::NavAgent*> east, west;
    for (int i = 0; i < 4; ++i) {
        const float z = static_cast<float>(i) * 1.2f - 1.8f;
        east.push_back(walker(-10, z));
        west.push_back(walker(10, z + 0.6f));
        ASSERT_TRUE(east.back()->setDestination({10, kGround, z}));
        ASSERT_TRUE(west.back()->setDestination({-10, kGround, z + 0.6f}));
    }
    float closest = 1e9f;
    auto watch = [&] {
        for (eng::NavAgent* a : east)
            for (eng::NavAgent* b : west)
                closest = std::min(closest, flatDistance(a->object()->position(), b->object()->position()));
    };
    auto allThere = [&] {
        for (eng::NavAgent* a : east)
            if (!a->hasArrived()) return false;
        for (eng::NavAgent* a : west)
            if (!a->hasArrived()) return false;
        return true;
    };
    ASSERT_TRUE(runUntil(allThere, 30, watch));
    EXPECT_GT(closest, 2 * east[0]->radius) << "walkers of the two groups ran into each other";
}

TEST_F(NavTest, WeavesRoundStandingWalkersInAStreetAndArrives) {
    // A street between two walls with a zigzag of people standing in it: the
    // walker weaves round them, off the straight line its path planned and
    // back, and still arrives without leaving the street.
    ground(0, 0, 60, 40);
    wall(0, 3, 50, 1);
    wall(0, -3, 50, 1);
    for (int i = 0; i < 5; ++i) {
        eng::NavAgent* s = walker(-12 + static_cast<float>(i) * 6, i % 2 ? 1.0f : -1.0f);
        s->isStopped = true;
    }
    ASSERT_TRUE(nav().bake());
    eng::NavAgent* a = walker(-20, 0);
    const Vec3 goal(20, kGround, 0);
    ASSERT_TRUE(a->setDestination(goal));
    auto watch = [&] {
        EXPECT_LT(std::fabs(a->object()->position().z), 2.5f) << "left the street at x " << a->object()->position().x;
    };
    ASSERT_TRUE(runUntil([&] { return a->hasArrived(); }, 30, watch));
    EXPECT_LT(flatDistance(a->object()->position(), goal), 0.3f);
}

TEST_F(NavTest, StepsRoundAStandingWalkerOnTheSideWithRoom) {
    // A narrow street with someone standing near one wall: the walker's
    // straight path runs into them and only the other side leaves room. Its
    // avoidance has to know where the walls are, or it keeps pressing
    // towards the wall for many seconds before it gets by.
    for (float side : {-1.0f, 1.0f}) {
        restart();
        ground(0, 0, 40, 20);
        wall(0, 2.0f, 30, 1);
        wall(0, -2.0f, 30, 1);
        ASSERT_TRUE(nav().bake());
        eng::NavAgent* standing = walker(0, 0.5f * side);
        standing->isStopped = true;
        eng::NavAgent* a = walker(-10, 0.5f * side);
        ASSERT_TRUE(a->setDestination({10, kGround, 0.5f * side}));
        // 20 m at 3.5 m/s, with the step aside: about 6 s.
        EXPECT_TRUE(runUntil([&] { return a->hasArrived(); }, 9)) << "standing on side " << side;
    }
}

TEST_F(NavTest, TheSameSceneWalksTheSameWay) {
    auto run = [&] {
        restart();
        ground(0, 0, 40, 40);
        wall(0, 0, 20, 1);
        nav().bake();
        std::vector<NavAgent*> walkers;
        for (int i = 0; i < 8; ++i) {
            walkers.push_back(walker(static_cast<float>(i) * 2 - 8, -10));
            walkers.back()->setDestination({8 - static_cast<float>(i) * 2, kGround, 10});
        }
        runSeconds(6);
        std::vector<Vec3> at;
        for (NavAgent* a : walkers) at.push_back(a->object()->position());
        return at;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(NavTest, AHiddenAgentStandsStillAndWalksOnWhenShown) {
    ground(0, 0, 40, 40);
    ASSERT_TRUE(nav().bake());
    eng::NavAgent* a = walker(-10, 0);
    ASSERT_TRUE(a->setDestination({10, kGround, 0}));
    runSeconds(1);
    a->object()->setActive(false);
    step();
    const Vec3 hiddenAt = a->object()->position();
    EXPECT_EQ(nav().agentsOnMesh(), 0) << "a hidden agent leaves the crowd";
    runSeconds(2);
    EXPECT_EQ(a->object()->position(), hiddenAt);
    a->object()->setActive(true);
    ASSERT_TRUE(runUntil([&] { return a->hasArrived(); }, 30));
    EXPECT_LT(flatDistance(a->object()->position(), {10, kGround, 0}), 0.3f);
}

TEST_F(NavTest, SpeedZeroOrStoppedHoldsTheAgentAndKeepsItsDestination) {
    ground(0, 0, 40, 40);
    ASSERT_TRUE(nav().bake());
    eng::NavAgent* a = walker(-10, 0);
    ASSERT_TRUE(a->setDestination({10, kGround, 0}));
    runSeconds(1);
    for (auto hold : {std::function<void(bool)>([&](bool on) { a->speed = on ? 0.0f : 3.5f; }),
                      std::function<void(bool)>([&](bool on) { a->isStopped = on; })}) {
        hold(true);
        step();
        const Vec3 heldAt = a->object()->position();
        // A new destination while held is kept but not walked.
        EXPECT_TRUE(a->setDestination({10, kGround, 5}));
        runSeconds(2);
        EXPECT_LT(glm::length(a->object()->position() - heldAt), 0.01f);
        EXPECT_FALSE(a->hasArrived());
        hold(false);
        runSeconds(0.5);
        EXPECT_GT(glm::length(a->object()->position() - heldAt), 0.3f) << "walks on";
    }
    ASSERT_TRUE(runUntil([&] { return a->hasArrived(); }, 30));
    EXPECT_LT(flatDistance(a->object()->position(), {10, kGround, 5}), 0.3f);
}

TEST_F(NavTest, AgentsBunchedAtTheGoalAllArriveAndComeToRest) {
    // Walkers sent to one spot pile up round it; each one held up at the
    // pile's edge arrives too, and the pile stops pushing soon after.
    struct Layout { int count; float goalX, goalZ; };
    const Layout layouts[] = {{4, 10, 0},        {5, 10, 0},        {6, 10, 0},         {7, 10, 0},
                              {8, 10, 0},        {4, 10.3f, 0.2f},  {5, 9.7f, -0.3f},   {6, 10.2f, 0.4f},
                              {7, 9.8f, 0.25f},  {8, 10.4f, -0.35f}, {5, 10.1f, 0.45f}, {6, 9.6f, -0.15f},
                              {7, 10.35f, -0.4f}, {8, 9.75f, 0.3f}, {4, 9.9f, -0.45f},  {6, 10.45f, 0.1f},
                              {8, 10.15f, 0.15f}, {5, 10.25f, -0.2f}, {7, 9.65f, 0.4f}, {4, 10.05f, 0.35f}};
    for (const Layout& l : layouts) {
        SCOPED_TRACE(testing::Message() << l.count << " walkers to (" << l.goalX << ", " << l.goalZ << ")");
        restart();
        ground(0, 0, 40, 40);
        ASSERT_TRUE(nav().bake());
        std::vector<eng::NavAgent*> crowd;
        for (int i = 0; i < l.count; ++i)
            crowd.push_back(walker(-10, static_cast<float>(i) - 0.5f * static_cast<float>(l.count - 1)));
        for (eng::NavAgent* a : crowd) ASSERT_TRUE(a->setDestination({l.goalX, kGround, l.goalZ}));
        auto allThere = [&] {
            return std::all_of(crowd.begin(), crowd.end(), [](eng::NavAgent* a) { return a->hasArrived(); });
        };
        if (!runUntil(allThere, 40)) {
            for (eng::NavAgent* a : crowd)
                ADD_FAILURE() << "arrived " << a->hasArrived() << ", " << a->remainingDistance() << " m from the goal at "
                              << glm::length(a->velocity()) << " m/s";
            continue;
        }
        for (eng::NavAgent* a : crowd) EXPECT_LT(a->remainingDistance(), 2.5f) << "arrived in the pile, not short of it";
        runSeconds(0.5);   // the last arrival may still be shoving the others: they settle soon after
        for (eng::NavAgent* a : crowd) EXPECT_LT(glm::length(a->velocity()), 0.3f) << "arrived walkers stop pushing";
    }
}

TEST_F(NavTest, AThickCrowdSqueezingThroughADoorKeepsItsBodiesApartAndGetsThrough) {
    // Sixty walkers packed in a block, each with dozens of others within its
    // neighbour range, all through one door in a wall to spots beyond it: each
    // still keeps clear of the walkers nearest to it, in the block and in
    // the jam at the door, and all get through.
    ground(0, 0, 60, 40);
    wall(0, -11.2f, 1, 17.6f);
    wall(0, 11.2f, 1, 17.6f);
    ASSERT_TRUE(nav().bake());
    std::vector<eng::NavAgent*> crowd;
    for (int i = 0; i < 60; ++i) {
        crowd.push_back(walker(-12 + static_cast<float>(i % 6) * 0.95f, -4.5f + static_cast<float>(i / 6) * 0.95f));
        ASSERT_TRUE(crowd.back()->setDestination(
            {6 + static_cast<float>(i % 6) * 1.6f, kGround, -8 + static_cast<float>(i / 6) * 1.6f}));
    }
    float closest = 1e9f;
    auto watch = [&] {
        for (size_t i = 0; i < crowd.size(); ++i)
            for (size_t j = i + 1; j < crowd.size(); ++j)
                closest = std::min(closest, flatDistance(crowd[i]->object()->position(), crowd[j]->object()->position()));
    };
    auto allThrough = [&] {
        return std::all_of(crowd.begin(), crowd.end(), [](eng::NavAgent* a) { return a->hasArrived(); });
    };
    EXPECT_TRUE(runUntil(allThrough, 90, watch));
    for (eng::NavAgent* a : crowd) EXPECT_GT(a->object()->position().x, 1.0f) << "stuck before the door";
    EXPECT_GT(closest, 0.5f) << "bodies of radius 0.4 ran into each other";
}

// --- lifetime and odd cases --------------------------------------------------------------

TEST_F(NavTest, AnAgentBeforeTheBakeWalksOnceTheMeshExists) {
    eng::NavAgent* a = walker(-5, 0);
    EXPECT_FALSE(a->setDestination({5, kGround, 0})) << "no mesh, no path yet";
    runSeconds(0.5);
    EXPECT_EQ(a->object()->position(), Vec3(-5, kGround, 0));
    ground(0, 0, 20, 20);
    ASSERT_TRUE(nav().bake());
    EXPECT_TRUE(a->onMesh());
    ASSERT_TRUE(runUntil([&] { return a->hasArrived(); }, 20));
}

TEST_F(NavTest, CopiesOfATemplateWalkOnTheirOwnAndDestroyedAgentsLeave) {
    ground(0, 0, 40, 40);
    ASSERT_TRUE(nav().bake());
    SceneObject* tmpl = scene().createTemplate("walker");
    tmpl->add<eng::NavAgent>()->speed = 5;
    SceneObject* one = scene().instantiate(*tmpl, {-10, kGround, -5}, Quat(1, 0, 0, 0));
    SceneObject* two = scene().instantiate(*one, {-10, kGround, 5}, Quat(1, 0, 0, 0));   // a copy of a live walker
    eng::NavAgent* a = one->get<eng::NavAgent>();
    eng::NavAgent* b = two->get<eng::NavAgent>();
    EXPECT_EQ(b->speed, 5);
    ASSERT_TRUE(a->setDestination({10, kGround, -5}));
    EXPECT_FALSE(b->hasDestination()) << "the copy does not share the source's walk";
    EXPECT_FALSE(tmpl->get<eng::NavAgent>()->onMesh());
    runSeconds(1);
    EXPECT_GT(one->position().x, -7.0f);
    EXPECT_NEAR(two->position().x, -10.0f, 0.01f);
    EXPECT_EQ(nav().agentsOnMesh(), 2);
    scene().destroy(one);
    step();
    EXPECT_EQ(nav().agentsOnMesh(), 1);
    ASSERT_TRUE(b->setDestination({10, kGround, 5}));
    ASSERT_TRUE(runUntil([&] { return b->hasArrived(); }, 20));
}

TEST_F(NavTest, OffMeshAgentsSnapMovedObjectsWarpAndRebakesKeepWalking) {
    ground(0, 0, 20, 20);
    ASSERT_TRUE(nav().bake());
    eng::NavAgent* a = walker(30, 0);   // spawned off the ground
    step();
    EXPECT_TRUE(a->onMesh());
    EXPECT_LT(flatDistance(a->object()->position(), {10, kGround, 0}), 0.8f) << "stands on the nearest point";
    ASSERT_TRUE(a->setDestination({-8, kGround, 0}));
    a->object()->setPosition({0, kGround, 6});   // moved by hand: the agent goes along
    step();
    EXPECT_LT(flatDistance(a->object()->position(), {0, kGround, 6}), 0.2f);
    EXPECT_TRUE(a->warp({0, kGround, -6}));
    EXPECT_LT(flatDistance(a->object()->position(), {0, kGround, -6}), 0.01f);
    wall(-4, -4, 1, 12);   // the town changes: bake again, mid-walk
    ASSERT_TRUE(nav().bake());
    ASSERT_TRUE(runUntil([&] { return a->hasArrived(); }, 30));
    EXPECT_LT(flatDistance(a->object()->position(), {-8, kGround, 0}), 0.3f);
}

TEST_F(NavTest, TheCrowdGrowsPastItsFirstSize) {
    ground(0, 0, 60, 60);
    ASSERT_TRUE(nav().bake());
    std::vector<eng::NavAgent*> many;
    for (int i = 0; i < 80; ++i) many.push_back(walker(static_cast<float>(i % 10) * 3 - 15, static_cast<float>(i / 10) * 3 - 12));
    step();
    EXPECT_EQ(nav().agentsOnMesh(), 80);
    ASSERT_TRUE(many.back()->setDestination({20, kGround, 20}));
    runSeconds(1);
    EXPECT_GT(glm::length(many.back()->velocity()), 1.0f);
}

TEST_F(NavTest, AcrossATownSizedGroundWithManyObstacles) {
    // The town's extent with a grid of shelves and walls: long paths must
    // not end short of their destination.
    ground(-380, -485, 240, 270);
    for (int i = 0; i < 40; ++i)
        wall(-480 + static_cast<float>(i % 8) * 28, -600 + static_cast<float>(i / 8) * 50, 12, 1.5f,
             static_cast<float>(i * 23 % 90));
    ASSERT_TRUE(nav().bake());
    eng::NavAgent* a = walker(-495, -615);
    a->speed = 30;
    a->acceleration = 60;
    ASSERT_TRUE(a->setDestination({-265, kGround, -355}));
    ASSERT_TRUE(runUntil([&] { return a->hasArrived(); }, 60));
    EXPECT_LT(flatDistance(a->object()->position(), {-265, kGround, -355}), 0.5f);
}

} // namespace
