// Cigarette buyers: one at a time, sent to the counter while the shop is
// open, paying a fixed 30 for the pack they are handed, and each way out
// sending the next one 30 to 79 seconds later.
#include <vector>

#include "engine/ui.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/store/Ai.hpp"
#include "game/store/Produk1.hpp"
#include "game/store/aiBeliRokok.hpp"
#include "game/store/tipeRokok.hpp"
#include "game/store/uiRokok.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/hazard_content.hpp"
#include "tests/game/customer_world.hpp"

namespace {

using game::Ai;

class CigaretteBuyerTest : public testing_support::CustomerWorld {
protected:
    CigaretteBuyerTest() { buildCounter(); }

    // Builds the spot, the hidden panel, the outside point and the sender. Tests that call
    // restartTown() must call this again before using the three pointers below, because those
    // still point into the town that was there before.
    void buildCounter() {
        counterSpot = place("LocRokok", "locRokok", {4, 0, 6});
        panel = scene().create("Panel");
        panel->setActive(false);
        spawn<game::uiRokok>("UiRokok")->uiRokokOBJ = panel;
        place("PointLuar", "pointLuar", {-20, 0, 0});
        sender = spawn<game::aiBeliRokok>("AiBeliRokok");
        sender->aiPrefab.emplace_back(game::makeCigaretteBuyerTemplate(scene()));
    }
    // Counts every Ai in the scene. The tests here place no other customers, so each one found is
    // a cigarette buyer.
    std::vector<Ai*> buyers() { return scene().findAll<Ai>(); }
    /// Steps until a buyer is in town; the seconds waited, or -1 after `limit`.
    double untilBuyer(double limit) {
        // Returns 0 at once when a buyer is already there, so a caller that measures the gap to
        // the next one must first make sure the last is gone.
        for (double t = 0; t <= limit; t += kFrame) {
            if (!buyers().empty()) return t;
            step();
        }
        return -1;
    }
    eng::SceneObject* pack(const char* id = "2") {
        eng::SceneObject* p = scene().instantiate(*game::makePackTemplate(scene()));
        p->get<game::Produk1>()->name = id;
        return p;
    }
    /// A hand carrying `thing`, as a take leaves it.
    game::PlayerRayCast* handCarrying(eng::SceneObject* thing) {
        auto* hand = spawn<game::PlayerRayCast>("Hand");
        hand->barangYangSedangDiPegang = thing;
        // The flag is derived from the pointer, so the two always agree, and a null `thing` gives
        // an empty hand.
        hand->apakahBawaBarang = thing != nullptr;
        return hand;
    }

    eng::SceneObject* counterSpot = nullptr;
    eng::SceneObject* panel = nullptr;
    game::aiBeliRokok* sender = nullptr;
};

TEST_F(CigaretteBuyerTest, TheFirstBuyerComesOneSecondAfterTheStartAndNoSecondWhileItStays) {
    const double first = untilBuyer(5);
    EXPECT_NEAR(first, 1.0, 0.05);
    // The longest gap between buyers is 79 s, and five of those make 395 s. A sender that did not
    // wait for its buyer to leave would have sent another by now.
    runSeconds(400);   // well inside the stay limit
    EXPECT_EQ(buyers().size(), 1u);
    EXPECT_TRUE(buyers()[0]->beliRokok);
}

TEST_F(CigaretteBuyerTest, EveryWayOutHidesThePanelAndSendsTheNextBuyer30To79SecondsLater) {
    // A sale, the stay limit, and goods taken like any customer.
    enum class Out { Sale, StayLimit, Goods };
    // Three ways out with two seeds each give six runs, each in a fresh town, so no timer carries
    // over from one way to the next.
    for (Out way : {Out::Sale, Out::StayLimit, Out::Goods}) {
        for (uint64_t seed : {3u, 8u}) {
            restartTown(seed);
            buildCounter();
            ASSERT_GE(untilBuyer(5), 0);
            Ai* buyer = buyers()[0];
            // The trigger is called directly, which spares the walk to the counter. The panel has
            // to be open at this point for its closing at the end to mean anything.
            buyer->onTriggerEnter(*counterSpot);
            EXPECT_TRUE(panel->activeSelf());
            if (way == Out::Sale) buyer->onTriggerEnter(*pack());
            // The product lies at the same place as the shelf that the buyer then touches, so
            // there is something for it to take. For StayLimit neither branch runs and the buyer
            // simply stays until its time is up.
            if (way == Out::Goods) {
                product("13", {9, 1, 9});
                buyer->onTriggerEnter(*place("RakProduk", "rakProduk", {9, 1, 9}));
            }
            eng::Ref<eng::SceneObject> body = buyer->object();
            // The loop stops as soon as the body is destroyed; the 30000 frames only keep a buyer
            // that never leaves from hanging the test.
            for (int i = 0; i < 30000 && body; ++i) step();
            // Has to hold before the gap is measured: with the buyer still in town, untilBuyer()
            // would return 0 immediately.
            ASSERT_FALSE(body);
            EXPECT_FALSE(panel->activeSelf());
            const double gap = untilBuyer(100);
            EXPECT_GE(gap, 30 - 0.05) << static_cast<int>(way) << " seed " << seed;
            EXPECT_LE(gap, 79 + 0.05) << static_cast<int>(way) << " seed " << seed;
        }
    }
}

TEST_F(CigaretteBuyerTest, WhileTheShopIsOpenTheBuyerHeadsForTheCounterAndStopsThere) {
    ASSERT_GE(untilBuyer(5), 0);
    Ai* buyer = buyers()[0];
    runSeconds(2);
    EXPECT_NE(destinationOf(buyer), counterSpot->position()) << "closed: it wanders like a customer";
    setShopOpen(true);
    step();
    EXPECT_EQ(destinationOf(buyer), counterSpot->position());
    EXPECT_EQ(buyer->kasirRokok.get(), counterSpot);
    // The outside point and, below, the cube are triggers that normally make a customer choose a
    // new route. One frame later the destination must be the counter again, so the counter wins
    // over any choice made in the trigger.
    buyer->onTriggerEnter(*place("PointLuar", "pointLuar", {-20, 0, 0}));
    step();
    EXPECT_EQ(destinationOf(buyer), counterSpot->position()) << "no route choice wins while open";
    buyer->onTriggerEnter(*place("Cube", "cube", {0, 0, 0}));
    step();
    EXPECT_EQ(destinationOf(buyer), counterSpot->position());
    buyer->onTriggerEnter(*counterSpot);
    EXPECT_TRUE(stopped(buyer));
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(CigaretteBuyerTest, TheBuyerFollowsTheCounterSpotWhenItIsHiddenReplacedOrRetagged) {
    ASSERT_GE(untilBuyer(5), 0);
    Ai* buyer = buyers()[0];
    setShopOpen(true);
    step();
    ASSERT_EQ(buyer->kasirRokok.get(), counterSpot);
    // The old spot is hidden and a second one added before the next frame, so the buyer has to
    // look the spot up again instead of keeping the one it found first.
    counterSpot->setActive(false);
    eng::SceneObject* other = place("LocRokok2", "locRokok", {8, 0, 2});
    step();
    EXPECT_EQ(buyer->kasirRokok.get(), other);
    EXPECT_EQ(destinationOf(buyer), other->position());
    counterSpot->setActive(true);
    step();
    EXPECT_EQ(buyer->kasirRokok.get(), counterSpot) << "the first spot in the scene's order";
    // The object stays active and in place; only its tag changes. That alone must make the buyer
    // drop it and take the second spot.
    counterSpot->tag = "Untagged";
    step();
    EXPECT_EQ(buyer->kasirRokok.get(), other);
    // The first spot lost its tag above, so destroying the second leaves none that matches, and
    // the reference must become empty.
    scene().destroy(other);
    step();
    step();
    EXPECT_FALSE(buyer->kasirRokok) << "no spot left";
}

TEST_F(CigaretteBuyerTest, APackOfAnyKindSellsFor30OnceAndOnlyThatPackLeavesTheHand) {
    for (const char* kind : {"0", "1", "3"}) {
        restartTown(5);
        buildCounter();
        ASSERT_GE(untilBuyer(5), 0);
        Ai* buyer = buyers()[0];
        eng::SceneObject* other = place("Produk", "produkOut", {0, 1, 0});
        // The hand holds something other than the packs. Selling a pack must therefore leave both
        // hand fields alone, while the next test covers a pack that is in the hand.
        game::PlayerRayCast* hand = handCarrying(other);
        eng::Ref<eng::SceneObject> first = pack(kind), second = pack(kind), body = buyer->object();
        // Two packs in one physics step, before the buyer reached the counter.
        buyer->onTriggerEnter(*first);
        // Both touches arrive before a frame runs, so the buyer's body still exists for the second
        // one. It has to remember that it has bought; otherwise the money would be 60 and the
        // second pack gone too.
        buyer->onTriggerEnter(*second);
        step();
        EXPECT_EQ(money(), 30) << kind;
        EXPECT_FALSE(body);
        EXPECT_FALSE(first);
        EXPECT_TRUE(second) << "a buyer buys once";
        EXPECT_EQ(hand->barangYangSedangDiPegang.get(), other) << "the hand keeps what is not the pack";
        EXPECT_TRUE(hand->apakahBawaBarang);
        const std::vector<std::string> shown = messagesShown();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "Rokok Di TOKO Terjual +$30"), 1);
    }
}

TEST_F(CigaretteBuyerTest, APackCarriedIntoTheBuyersVolumeIsHandedOverAndEmptiesTheHand) {
    ASSERT_GE(untilBuyer(5), 0);
    Ai* buyer = buyers()[0];
    eng::Ref<eng::SceneObject> body = buyer->object();
    eng::SceneObject* carried = pack();
    game::PlayerRayCast* hand = handCarrying(carried);
    // No trigger is called by hand in this test: the pack is moved, and the sale has to come from
    // its position alone. Three units to the side is out of reach.
    carried->setPosition(buyer->object()->position() + eng::Vec3(3, 1, 0));
    step();
    EXPECT_TRUE(body) << "out of reach";
    // The buyer's position is read again because it may have walked during the step above. This
    // offset puts the pack inside its volume.
    carried->setPosition(buyer->object()->position() + eng::Vec3(0.5f, 1.2f, 0.3f));
    step(2);
    EXPECT_FALSE(body);
    EXPECT_EQ(money(), 30);
    EXPECT_FALSE(hand->apakahBawaBarang);
    EXPECT_FALSE(hand->barangYangSedangDiPegang);
}

} // namespace
