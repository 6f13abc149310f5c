// The spawner, the passer-by and the product seeker.
#include <set>

#include "game/store/AiScript.hpp"
#include "game/store/AiSpawnSystem.hpp"
#include "game/store/aiJalanJalan.hpp"
#include "game/town/walker_templates.hpp"
#include "tests/game/customer_world.hpp"

namespace {

// Covers the source of the walkers and two simpler kinds of them. The spawner is judged by
// counting the scene's roots by name after each frame and timing every rise in that count. The
// passer-by and the seeker are judged by their destination after trigger steps called by hand,
// including scenes that offer them no destination at all.
class WalkersTest : public testing_support::CustomerWorld {
protected:
    size_t walkersNamed(const std::string& name) {
        size_t n = 0;
        for (auto& root : scene().roots()) n += root->name == name;
        return n;
    }
};

TEST_F(WalkersTest, SpawnerSendsADrawnTemplateEveryTenToTwentyNineSecondsAtItsPosition) {
    const eng::Vec3 at{-300, 5.2f, -400};
    eng::SceneObject* customer = game::makeCustomerTemplate(scene());
    eng::SceneObject* passerBy = game::makePasserByTemplate(scene());
    game::AiSpawnSystem* spawner = game::placeWalkerSpawner(scene(), at, {customer, passerBy});
    // Turning the spawner shows that walkers take over its position but not its rotation, which is
    // expected to be the identity below.
    spawner->object()->setEulerAngles({0, 90, 0});
    std::vector<double> spawnTimes;
    size_t seen = 0;
    // Stopping at 400 s keeps every spawned customer within its 500 s stay, so the count only
    // grows and each rise marks a spawn.
    while (scene().time().time() < 400) {
        step();
        const size_t now = walkersNamed("Pembeli") + walkersNamed("PejalanKaki");
        if (now > seen) spawnTimes.push_back(scene().time().time());
        seen = now;
    }
    // Even if every gap were the longest, 29 s, 400 s would hold 13 spawns (13 x 29 = 377).
    ASSERT_GE(spawnTimes.size(), 13u);
    double last = 0;
    for (double t : spawnTimes) {
        const double gap = t - last;
        EXPECT_GE(gap, 9.99);
        EXPECT_LE(gap, 29.01);
        // The tolerance is one frame of 0.02 s, since a spawn can only be noticed at the end of a
        // frame.
        EXPECT_NEAR(gap, std::round(gap), 0.021) << "whole seconds";
        last = t;
    }
    EXPECT_GT(walkersNamed("Pembeli"), 0u);
    EXPECT_GT(walkersNamed("PejalanKaki"), 0u);
    for (auto& root : scene().roots())
        if (root->name == "Pembeli" || root->name == "PejalanKaki") {
            EXPECT_EQ(root->position(), at);
            EXPECT_EQ(root->rotation(), (eng::Quat{1, 0, 0, 0}));
        }
}

TEST_F(WalkersTest, SpawnerWithoutTemplatesSendsNothing) {
    game::placeWalkerSpawner(scene(), {0, 0, 0}, {});
    // Taken after the spawner is placed, so that the spawner itself is not counted as a new root.
    const size_t before = scene().roots().size();
    runSeconds(100);
    EXPECT_EQ(scene().roots().size(), before);
}

TEST_F(WalkersTest, PasserByWandersOnAtWaypointsAndTurnBacksAndNeverStops) {
    eng::SceneObject* waypoint = place("PointLuar1", "pointLuar", {100, 0, 0});
    place("PointLuar2", "pointLuar", {200, 0, 0});
    eng::SceneObject* goods = product("2", {-100, 0, 0});
    eng::SceneObject* turnBack = place("Cube", "cube", {0, 0, 0});
    setShopOpen(true);
    auto* walker = this->walker<game::aiJalanJalan>(game::makePasserByTemplate);
    step();
    std::set<float> visited{destinationOf(walker).x};
    for (int i = 0; i < 20; ++i) {
        // Even rounds touch the turn-back volume and odd rounds the waypoint; both must draw a new
        // waypoint. The goods touched next must change nothing, or -100 would turn up in visited.
        walker->onTriggerEnter(i % 2 ? *waypoint : *turnBack);
        walker->onTriggerEnter(*goods);
        visited.insert(destinationOf(walker).x);
    }
    EXPECT_EQ(visited, (std::set<float>{100, 200}));
    EXPECT_FALSE(stopped(walker));
    // Longer than the 500 s after which an ordinary customer would be gone.
    runSeconds(600);
    EXPECT_TRUE(walker->object()) << "a passer-by has no stay limit";
}

TEST_F(WalkersTest, ProductSeekerHeadsForGoodsForSaleAndIdlesThere) {
    product("2", {-100, 0, 0});
    eng::SceneObject* loose = product("3", {-200, 0, 0}, "out");
    auto* seeker = scene().create("Seeker");
    seeker->add<eng::NavAgent>();
    seeker->add<eng::Animator>();
    auto* ai = seeker->add<game::AiScript>();
    step();
    EXPECT_EQ(destinationOf(ai), eng::Vec3(-100, 0, 0));
    // Only the tag "produk" makes the seeker idle; this product is tagged "out", so the contact
    // must leave it walking.
    ai->onTriggerEnter(*loose);
    EXPECT_FALSE(ai->anim->getBool("idle"));
    ai->onTriggerEnter(*scene().findFirstWithTag("produk"));
    EXPECT_TRUE(ai->anim->getBool("idle"));
}

TEST_F(WalkersTest, WalkersWithNothingToWalkToStandStill) {
    auto* passerBy = walker<game::aiJalanJalan>(game::makePasserByTemplate);
    auto* seeker = scene().create("Seeker");
    seeker->add<eng::NavAgent>();
    auto* ai = seeker->add<game::AiScript>();
    step();
    // The turn-back volume asks for a waypoint when there is none, which must leave the agent
    // without a destination.
    passerBy->onTriggerEnter(*place("Cube", "cube", {0, 0, 0}));
    EXPECT_FALSE(agentOf(passerBy)->hasDestination());
    EXPECT_FALSE(agentOf(ai)->hasDestination());
}

} // namespace
