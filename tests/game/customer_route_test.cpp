// Where customers walk: waypoints, the goods while the shop is open, the
// turn-back volumes, and scenes with nothing to walk to.
#include <set>

#include "game/store/Ai.hpp"
#include "game/town/walker_templates.hpp"
#include "tests/game/customer_world.hpp"

namespace {

using game::Ai;

class CustomerRouteTest : public testing_support::CustomerWorld {
protected:
    /// Two waypoints at x = 100 and 200, two products for sale at x = -100 and -200.
    void layOutTown() {
        waypoint = place("PointLuar1", "pointLuar", {100, 0, 0});
        place("PointLuar2", "pointLuar", {200, 0, 0});
        product("2", {-100, 1, 0});
        product("4", {-200, 1, 0});
    }
    Ai* customer() {
        Ai* ai = walker<Ai>(game::makeCustomerTemplate);
        step();
        return ai;
    }
    static bool headsForGoods(const Ai* ai) { return destinationOf(ai).x < 0; }
    /// Reaches a waypoint, and looks where it heads at once and 3 s later.
    std::pair<bool, bool> reachWaypoint(Ai* ai) {
        ai->onTriggerEnter(*waypoint);
        const bool atOnce = headsForGoods(ai);
        runSeconds(3.02);
        return {atOnce, headsForGoods(ai)};
    }
    eng::SceneObject* waypoint = nullptr;
};

TEST_F(CustomerRouteTest, FirstFrameHeadsForAWaypoint) {
    layOutTown();
    setShopOpen(true);
    Ai* ai = customer();
    EXPECT_TRUE(agentOf(ai)->hasDestination());
    EXPECT_FALSE(headsForGoods(ai));
    EXPECT_EQ(ai->jalan.size(), 2u);
}

TEST_F(CustomerRouteTest, OpenShopTurnsTowardsTheGoodsAtAWaypointAndThreeSecondsLater) {
    // Chances 1/4 at once and 1/2 three seconds later; a closed shop never.
    struct Case {
        bool open;
        int minAtOnce, maxAtOnce, minLater, maxLater;
    };
    constexpr int kTrials = 150;  // 450 s: within the customer's stay
    for (Case c : {Case{true, 18, 60, 50, 100}, Case{false, 0, 0, 0, 0}}) {
        restartTown(3);
        layOutTown();
        Ai* ai = customer();
        int atOnce = 0, later = 0;
        for (int i = 0; i < kTrials; ++i) {
            setShopOpen(c.open);
            step();  // the customer copies "toko" every frame
            auto [now, afterDelay] = reachWaypoint(ai);
            atOnce += now;
            later += afterDelay;
        }
        EXPECT_GE(atOnce, c.minAtOnce) << "open " << c.open;
        EXPECT_LE(atOnce, c.maxAtOnce) << "open " << c.open;
        EXPECT_GE(later, c.minLater) << "open " << c.open;
        EXPECT_LE(later, c.maxLater) << "open " << c.open;
    }
}

TEST_F(CustomerRouteTest, HeadingForTheGoodsDrawsAmongAllProductsForSale) {
    layOutTown();
    product("5", {-300, 1, 0}, "out");
    setShopOpen(true);
    Ai* ai = customer();
    std::set<float> chosen;
    for (int i = 0; i < 100; ++i) {  // 300 s: within the customer's stay
        reachWaypoint(ai);
        if (headsForGoods(ai)) chosen.insert(destinationOf(ai).x);
    }
    EXPECT_EQ(chosen, (std::set<float>{-200, -100})) << "a loose product is never a destination";
    EXPECT_EQ(ai->produk.size(), 2u);
}

TEST_F(CustomerRouteTest, ClosingTheShopDuringTheDelayKeepsTheSecondChoiceOffTheGoods) {
    layOutTown();
    Ai* ai = customer();
    for (int i = 0; i < 40; ++i) {
        setShopOpen(true);
        step();
        ai->onTriggerEnter(*waypoint);
        setShopOpen(false);
        runSeconds(3.02);
        EXPECT_FALSE(headsForGoods(ai));
    }
}

TEST_F(CustomerRouteTest, TurnBackVolumeSendsACustomerToAWaypointButNotACigaretteBuyer) {
    layOutTown();
    eng::SceneObject* turnBack = place("Cube", "cube", {0, 0, 0});
    for (bool cigaretteBuyer : {false, true}) {
        Ai* ai = customer();
        ai->beliRokok = cigaretteBuyer;
        game::headFor(agentOf(ai), {7, 7, 7});
        ai->onTriggerEnter(*turnBack);
        EXPECT_EQ(destinationOf(ai) == eng::Vec3(7, 7, 7), cigaretteBuyer);
    }
}

TEST_F(CustomerRouteTest, StoppedCustomerIgnoresLaterChoices) {
    layOutTown();
    setShopOpen(true);
    Ai* ai = customer();
    ai->onTriggerEnter(*waypoint);
    ai->onTriggerEnter(*place("RakProduk", "rakProduk", {0, 0, 0}));
    runSeconds(3.02);
    ai->onTriggerEnter(*waypoint);
    EXPECT_TRUE(stopped(ai));
    EXPECT_TRUE(ai->isorder);
}

TEST_F(CustomerRouteTest, NothingToWalkToLeavesTheCustomerStandingWithoutHarm) {
    // No waypoint and nothing for sale: the customer keeps where it is, and
    // an open shop's goods choice falls back to a waypoint when one exists.
    setShopOpen(true);
    Ai* ai = customer();
    EXPECT_FALSE(agentOf(ai)->hasDestination());
    eng::SceneObject* lonelyWaypoint = place("PointLuar", "pointLuar", {100, 0, 0});
    for (int i = 0; i < 30; ++i) {
        ai->onTriggerEnter(*lonelyWaypoint);
        runSeconds(3.02);
        EXPECT_EQ(destinationOf(ai), eng::Vec3(100, 0, 0));
    }
    ai->onTriggerEnter(*place("Cube", "cube", {0, 0, 0}));
    EXPECT_TRUE(ai->produk.empty());
}

} // namespace
