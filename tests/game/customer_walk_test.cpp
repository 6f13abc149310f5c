// Customers walking for real: over a baked navigation mesh, with their
// trigger volumes meeting waypoints, shelves and goods through the physics.
#include "engine/nav/navigation_world.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/store/Ai.hpp"
#include "game/town/walker_templates.hpp"
#include "tests/game/customer_world.hpp"

namespace {

// Lets customers move by themselves, where navigation and physics have to bring about the contacts
// that other tests make by hand. The yard is built and baked before a walker enters it. An open
// shop must lead the customer to touch the shelf, pay and vanish; a closed one must keep it going
// between waypoints with the product untouched.
class CustomerWalkTest : public testing_support::CustomerWorld {
protected:
    eng::SceneObject* solid(const std::string& name, const char* tag, eng::Vec3 at, eng::Vec3 size,
                            bool trigger = false) {
        eng::SceneObject* obj = place(name, tag, at);
        auto* box = obj->add<eng::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return obj;
    }
    /// A 40 x 40 floor, two waypoints along its east side, and a shelf in
    /// the middle, away from the waypoints' route, with one product for sale.
    void buildYard() {
        // The floor is 1 thick and centred at -0.5, so its top lies at height 0.
        solid("Floor", "tanah", {0, -0.5f, 0}, {40, 1, 40})->add<eng::NavWalkable>()->size = {40, 1, 40};
        solid("PointLuar1", "pointLuar", {15, 1, 15}, {2, 2, 2}, true);
        solid("PointLuar2", "pointLuar", {15, 1, -15}, {2, 2, 2}, true);
        place("Rak", "rak", {0, 1, 0})->add<eng::NavObstacle>()->size = {1, 2, 4};
        solid("Papan", "rakProduk", {0, 0.6f, 0}, {1, 0.1f, 4});
        // The board's top is at 0.6 + 0.05 = 0.65 and the product's underside at 0.8 - 0.15 =
        // 0.65, so it rests on the board.
        goods = solid("Produk13", "produk", {0, 0.8f, 0}, {0.3f, 0.3f, 0.3f});
        goods->add<game::Produk>()->name = "13";
        // Baking comes last because the mesh has to take in both the floor and the shelf's
        // obstacle.
        scene().navigation().bake();
    }
    eng::Ref<eng::SceneObject> goods;
};

TEST_F(CustomerWalkTest, CustomerInAnOpenShopWalksToTheGoodsBuysThemAndLeaves) {
    buildYard();
    setShopOpen(true);
    game::Ai* ai = walker<game::Ai>(game::makeCustomerTemplate, {10, 0, 10});
    eng::Ref<eng::SceneObject> body = ai->object();
    bool walked = false, ordered = false;
    // 25000 frames of 0.02 s are 500 s, the length of a stay. A customer that left for lack of
    // time would have paid nothing, which the money check would show.
    for (int i = 0; i < 25000 && body; ++i) {
        step();
        // The step may have destroyed the customer, after which ai must not be read.
        if (!body) break;
        walked = walked || glm::length(body->position() - eng::Vec3(10, 0, 10)) > 3;
        ordered = ordered || ai->isorder;
    }
    EXPECT_TRUE(walked);
    EXPECT_TRUE(ordered) << "the customer never touched the shelf";
    EXPECT_FALSE(body);
    EXPECT_FALSE(goods);
    EXPECT_EQ(money(), 220);
}

TEST_F(CustomerWalkTest, CustomerInAClosedShopKeepsToTheWaypoints) {
    buildYard();
    game::Ai* ai = walker<game::Ai>(game::makeCustomerTemplate, {10, 0, 10});
    eng::Ref<eng::SceneObject> body = ai->object();
    int waypointsReached = 0;
    eng::Vec3 lastDestination{0, 0, 0};
    for (int i = 0; i < 15000; ++i) {
        step();
        ASSERT_TRUE(body) << "the customer left without reaching the goods";
        const eng::Vec3 d = agentOf(ai)->destination();
        // Counts changes of destination, the first one included, since lastDestination starts at
        // the origin. Drawing the same waypoint twice running is not counted.
        if (d != lastDestination) ++waypointsReached;
        lastDestination = d;
        // Both waypoints lie about 21 from the origin and the product less than 1, so 10 separates
        // the two.
        EXPECT_GT(glm::length(d), 10) << "a closed shop sends nobody to the goods";
    }
    EXPECT_GT(waypointsReached, 3);
    EXPECT_TRUE(goods);
}

} // namespace
