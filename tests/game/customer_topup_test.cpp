// The top-up customer: its walk to the top-up spot, its wait there and its pay.
#include <algorithm>

#include "game/store/Ai1.hpp"
#include "game/town/walker_templates.hpp"
#include "tests/game/customer_world.hpp"

namespace {

using game::Ai1;

// Follows the top-up customer through its two ways to the spot: a timed walk after its first
// frame, and a choice at a waypoint that depends on the shop being open. On contact with the spot
// it stops and takes the tag "ff", which is how serve finds it. Destroying that object is what
// brings in the pay, so the tests compare money, cues and notices before and after serve.
// Destinations are compared exactly with the spot's position.
class TopUpCustomerTest : public testing_support::CustomerWorld {
protected:
    Ai1* topUpCustomer() {
        Ai1* ai = walker<Ai1>(game::makeTopUpCustomerTemplate);
        step();
        return ai;
    }
    /// What the top-up page does when the player serves the waiting customer.
    void serve() {
        // The lookup gives null while no customer has reached the spot, and then nothing is
        // destroyed. The step after it gives the destruction a frame to take effect.
        if (eng::SceneObject* waiting = scene().findFirstWithTag("ff")) scene().destroy(waiting);
        step();
    }
    static bool headsForSpot(const Ai1* ai) { return destinationOf(ai) == kSpotAt; }

    static constexpr eng::Vec3 kSpotAt{-440, 5.2f, -460};
};

TEST_F(TopUpCustomerTest, WalksToTheSpotFiftyToNinetyNineSecondsAfterItsFirstFrame) {
    // Open shop or not; the draw lands on a whole second in that range.
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        restartTown(seed);
        // A waypoint gives the customer somewhere else to go, so that not heading for the spot is
        // a real choice.
        place("PointLuar", "pointLuar", {100, 0, 0});
        eng::SceneObject* spot = place("TopUp", "topup", kSpotAt);
        Ai1* ai = topUpCustomer();
        EXPECT_FALSE(headsForSpot(ai));
        runSeconds(49.9);
        EXPECT_FALSE(headsForSpot(ai)) << "seed " << seed;
        // Counting starts at 49.9 s, so the check after each further second falls at 50.9, 51.9
        // and so on. A draw of 50 ends the loop at 51 and a draw of 99 at 100; if the walk never
        // starts, the loop stops at 101 and the check below fails.
        int seconds = 50;
        while (!headsForSpot(ai) && seconds <= 100) {
            runSeconds(1);
            ++seconds;
        }
        EXPECT_LE(seconds, 100) << "seed " << seed;
        EXPECT_EQ(ai->topup.get(), spot);
    }
}

TEST_F(TopUpCustomerTest, WaitsAtTheSpotWithoutLimitAndPaysTenWhenServed) {
    eng::SceneObject* spot = place("TopUp", "topup", kSpotAt);
    Ai1* ai = topUpCustomer();
    eng::Ref<eng::SceneObject> body = ai->object();
    sounds();
    ai->onTriggerEnter(*spot);
    EXPECT_EQ(body->tag, "ff");
    EXPECT_TRUE(stopped(ai));
    EXPECT_EQ(sounds(), std::vector<std::string>{"panggilTopUp"});
    // Four times the 500 s after which the ordinary customer leaves.
    runSeconds(2000);
    ASSERT_TRUE(body) << "no stay limit";
    EXPECT_EQ(money(), 0);
    serve();
    EXPECT_FALSE(body);
    EXPECT_EQ(money(), 10);
    std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "sfxUang"), 1);
    std::vector<std::string> shown = messagesShown();
    EXPECT_EQ(shown, std::vector<std::string>{"Top Up In Bocah EPEP"});
}

TEST_F(TopUpCustomerTest, ServingWithNobodyWaitingPaysNothing) {
    // No spot exists here, so the customer never takes the tag that serve looks for.
    topUpCustomer();
    serve();
    EXPECT_EQ(money(), 0);
}

TEST_F(TopUpCustomerTest, AtAWaypointAnOpenShopSendsItToTheSpotAtOnceAndThreeSecondsLater) {
    struct Case {
        bool openAtWaypoint, openAfterDelay;
        bool spotAtOnce, spotLater;
    };
    for (Case c : {Case{true, true, true, true}, Case{false, false, false, false},
                   Case{false, true, false, true}, Case{true, false, true, false}}) {
        restartTown(9);
        eng::SceneObject* waypoint = place("PointLuar", "pointLuar", {100, 0, 0});
        place("TopUp", "topup", kSpotAt);
        Ai1* ai = topUpCustomer();
        setShopOpen(c.openAtWaypoint);
        // The customer needs a frame to pick up the new shop state before it touches the waypoint.
        step();
        ai->onTriggerEnter(*waypoint);
        EXPECT_EQ(headsForSpot(ai), c.spotAtOnce);
        setShopOpen(c.openAfterDelay);
        // The three-second delay plus one frame. The whole case stays far below 50 s, so the timed
        // walk cannot be what sends the customer to the spot.
        runSeconds(3.02);
        EXPECT_EQ(headsForSpot(ai), c.spotLater);
    }
}

TEST_F(TopUpCustomerTest, TurnBackVolumeSendsItToAWaypoint) {
    place("PointLuar", "pointLuar", {100, 0, 0});
    Ai1* ai = topUpCustomer();
    // Starting out towards the spot makes the change of destination visible; with a single
    // waypoint the draw has only one result.
    game::headFor(agentOf(ai), kSpotAt);
    ai->onTriggerEnter(*place("Cube", "cube", {0, 0, 0}));
    EXPECT_EQ(destinationOf(ai), eng::Vec3(100, 0, 0));
}

TEST_F(TopUpCustomerTest, WithoutATopUpSpotItKeepsWandering) {
    eng::SceneObject* waypoint = place("PointLuar", "pointLuar", {100, 0, 0});
    setShopOpen(true);
    Ai1* ai = topUpCustomer();
    ai->onTriggerEnter(*waypoint);
    // Runs past 99 s, the latest moment the timed walk can begin, so that attempt has also found
    // no spot.
    runSeconds(120);
    EXPECT_EQ(destinationOf(ai), eng::Vec3(100, 0, 0));
    EXPECT_FALSE(ai->topup);
    EXPECT_FALSE(stopped(ai));
}

} // namespace
