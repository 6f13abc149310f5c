// Customers who reach the goods: ordering, taking and paying, and the stay limit.
#include <algorithm>
#include <map>

#include "game/store/Ai.hpp"
#include "game/town/walker_templates.hpp"
#include "tests/game/customer_world.hpp"

namespace {

using game::Ai;

// Follows a customer from touching a shelf or an article for sale to its sale and departure. A
// typical test lays out goods, takes one customer through its first frame, calls its trigger step
// by hand, then runs the clock until the customer is destroyed. The outcome is read from which
// goods are gone, the money, the notices and the cues. Draws depend on the town's seed, so the
// tests about what gets taken repeat the visit over many seeds.
class CustomerOrderTest : public testing_support::CustomerWorld {
protected:
    /// A customer that has had its first frame.
    Ai* customer() {
        Ai* ai = walker<Ai>(game::makeCustomerTemplate);
        step();
        return ai;
    }
    eng::SceneObject* shelfSurface() { return place("RakProduk", "rakProduk", {5, 1, 5}); }
    /// Runs until the customer has left (at most a minute).
    void untilGone(const Ai* ai) {
        // The reference turns false once the object is destroyed, whereas ai would then dangle, so
        // the loop and the check use the reference alone. A failed ASSERT here ends only this
        // helper; the calling test carries on.
        eng::Ref<eng::SceneObject> body = ai->object();
        for (int i = 0; i < 3000 && body; ++i) step();
        ASSERT_FALSE(body) << "the customer never left";
    }
};

TEST_F(CustomerOrderTest, ReachingTheGoodsStopsAndOrdersForTheWholeDrawnTime) {
    for (const char* touched : {"rakProduk", "produk"}) {
        restartTown(11);
        product("13", {5, 1, 5});
        Ai* ai = customer();
        const float ordering = ai->timerPesen;
        EXPECT_GE(ordering, 20);
        EXPECT_LE(ordering, 29);
        // A float that equals its own truncation has no fraction, so the draw is a whole number of
        // seconds.
        EXPECT_EQ(ordering, static_cast<int>(ordering));
        runSeconds(40);  // walking does not use up the ordering time
        // The touched object has a tag but no Produk component, so the 220 paid at the end can
        // come only from product 13.
        ai->onTriggerEnter(*place("Touched", touched, {5, 1, 5}));
        EXPECT_TRUE(ai->isorder);
        EXPECT_TRUE(stopped(ai));
        eng::Ref<eng::SceneObject> body = ai->object();
        // With a draw of 25, the customer must still be there 24.9 s after the contact and gone at
        // 25.1 s.
        runSeconds(ordering - 0.1);
        EXPECT_TRUE(body) << touched;
        EXPECT_EQ(money(), 0);
        runSeconds(0.2);
        EXPECT_FALSE(body) << touched;
        EXPECT_EQ(money(), 220) << "the product on another shelf is taken and paid";
    }
}

TEST_F(CustomerOrderTest, TakesOneOrTwoProductsForSaleAndEachPaysItsPriceOnce) {
    // Over many customers: the money is exactly the prices of the products
    // that are gone, one or two per customer, and both counts occur.
    std::map<size_t, int> takenCounts;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        restartTown(seed);
        std::vector<eng::Ref<eng::SceneObject>> goods{product("13", {1, 1, 1}), product("3", {2, 1, 2}),
                                                      product("14", {3, 1, 3})};
        Ai* ai = customer();
        ai->onTriggerEnter(*shelfSurface());
        untilGone(ai);
        float expected = 0;
        size_t gone = 0;
        // Adds up the prices of the goods that were destroyed: if 13 and 14 are gone, expected is
        // 220 + 60 = 280 and gone is 2. Every one or two of these prices give a different sum, so
        // the money also tells which goods were paid for.
        for (auto& [ref, price] : {std::pair{goods[0], 220.0f}, {goods[1], 20.0f}, {goods[2], 60.0f}})
            if (!ref) { expected += price; ++gone; }
        EXPECT_GE(gone, 1u);
        EXPECT_LE(gone, 2u);
        EXPECT_EQ(money(), expected) << "seed " << seed;
        ++takenCounts[gone];
        std::vector<std::string> shown = messagesShown();
        EXPECT_EQ(static_cast<size_t>(std::count(shown.begin(), shown.end(), "Produk Di TOKO Terjual")), gone);
    }
    EXPECT_GT(takenCounts[1], 0);
    EXPECT_GT(takenCounts[2], 0);
}

TEST_F(CustomerOrderTest, TwoDrawsOfTheOneProductForSalePayItOnce) {
    // A customer may draw twice, and here both draws can only find the same product. Paying per
    // draw would give 70 instead of 35; several seeds are tried because the number of draws
    // varies.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        restartTown(seed);
        eng::Ref<eng::SceneObject> only = product("19", {1, 1, 1});
        Ai* ai = customer();
        ai->onTriggerEnter(*shelfSurface());
        untilGone(ai);
        EXPECT_FALSE(only);
        EXPECT_EQ(money(), 35) << "seed " << seed;
    }
}

TEST_F(CustomerOrderTest, LooseAndCarriedProductsAreNeverTaken) {
    eng::Ref<eng::SceneObject> loose = product("13", {1, 1, 1}, "out");
    eng::Ref<eng::SceneObject> carried = product("14", {2, 1, 2}, "produkOut");
    Ai* ai = customer();
    ai->onTriggerEnter(*loose);
    ai->onTriggerEnter(*carried);
    EXPECT_FALSE(ai->isorder) << "only goods for sale and shelves stop a customer";
    ai->onTriggerEnter(*shelfSurface());
    // The result is dropped on purpose, so that the later read covers only the cues played from
    // here on.
    sounds();
    untilGone(ai);
    EXPECT_TRUE(loose);
    EXPECT_TRUE(carried);
    EXPECT_EQ(money(), 0);
    std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "sfxNPCbeli"), 0) << "nothing was taken";
}

TEST_F(CustomerOrderTest, TakingPlaysTheCustomerCue) {
    product("2", {1, 1, 1});
    Ai* ai = customer();
    ai->onTriggerEnter(*shelfSurface());
    sounds();
    untilGone(ai);
    std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "sfxNPCbeli"), 1);
}

TEST_F(CustomerOrderTest, StayEndsFiveHundredSecondsAfterTheFirstFrame) {
    place("Waypoint", "pointLuar", {10, 0, 10});
    Ai* ai = customer();
    eng::Ref<eng::SceneObject> body = ai->object();
    runSeconds(499.9);
    EXPECT_TRUE(body);
    runSeconds(0.2);
    EXPECT_FALSE(body);
}

TEST_F(CustomerOrderTest, StayLimitAlsoEndsAnOrderingCustomerWithoutASale) {
    product("13", {1, 1, 1});
    Ai* ai = customer();
    eng::Ref<eng::SceneObject> body = ai->object();
    // The shortest ordering time is 20 s, so an order begun at 490 s would end at 510 s at the
    // earliest. The stay limit at 500 s therefore comes first, and the 10.1 s below just passes
    // it.
    runSeconds(490);
    ai->onTriggerEnter(*shelfSurface());
    runSeconds(10.1);
    EXPECT_FALSE(body);
    EXPECT_EQ(money(), 0);
}

} // namespace
