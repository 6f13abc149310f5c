// Goods on shelves come to rest in the running town: the scripted player
// stands each thing where it fits under the board above, and walkers that
// come and go by a shelf leave its goods asleep.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/decor/Fish.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/walker_templates.hpp"
#include "tests/support/test_session.hpp"

namespace {

std::vector<eng::RigidBody*> bodiesOf(const std::vector<eng::SceneObject*>& things) {
    std::vector<eng::RigidBody*> bodies;
    for (eng::SceneObject* o : things) bodies.push_back(o->get<eng::RigidBody>());
    return bodies;
}

TEST(ShelfRestTest, WithTheShopsBoardsFullTheBudgetPcsStandWhereTheyFitAndRest) {
    testing_support::TestSession game(1, /*autoplay=*/true);
    eng::Scene& scene = game->scene();
    game->step();
    // The shop's own boards full of goods, as in a busy shop: the starting
    // shelf on the floor, whose lower boards stand closer than a budget PC is
    // tall, is all the scripted player has left for the two PCs.
    eng::SceneObject* product = game::makeProductTemplate(scene);
    for (eng::SceneObject* board : scene.findWithTag(game::tags::rakProduk)) {
        if (board->name.rfind("RakToko", 0) != 0) continue;
        const eng::Vec3 top = board->position() + eng::Vec3(0, 0.065f, 0);
        for (float along = -3.7f; along < 3.8f; along += 0.3f)
            for (float across : {-0.15f, 0.15f}) scene.instantiate(*product, top + eng::Vec3(across, 0, along), eng::Quat(1, 0, 0, 0));
    }
    std::vector<eng::SceneObject*> pcs;
    for (game::Fish* pc : scene.findAll<game::Fish>()) pcs.push_back(pc->object());
    ASSERT_EQ(pcs.size(), 2u);
    const auto bodies = bodiesOf(pcs);

    const long perSecond = std::lround(1 / game->frameSeconds());
    for (long i = 0; i < 20 * perSecond; ++i) game->step();
    std::vector<long> awakeFrames(pcs.size(), 0);
    const long watched = 10 * perSecond;
    for (long i = 0; i < watched; ++i) {
        game->step();
        for (size_t k = 0; k < bodies.size(); ++k) awakeFrames[k] += bodies[k]->isSleeping() ? 0 : 1;
    }
    for (size_t k = 0; k < pcs.size(); ++k) {
        EXPECT_EQ(pcs[k]->tag, game::tags::produk) << "PC " << k << " stands on a board";
        EXPECT_LT(awakeFrames[k], watched / 2) << "PC " << k << " came to rest, not stuck between two boards";
    }
}

TEST(ShelfRestTest, ACustomerWhoVanishesByAShelfLeavesItsGoodsAsleep) {
    testing_support::TestSession game(1);
    eng::Scene& scene = game->scene();
    const long perSecond = std::lround(1 / game->frameSeconds());
    for (long i = 0; i < 5 * perSecond; ++i) game->step();
    // The starting goods on the middle row's lowest board.
    std::vector<eng::SceneObject*> goods;
    for (eng::SceneObject* o : scene.findWithTag(game::tags::produk))
        if (std::abs(o->position().x + 446) < 0.5f) goods.push_back(o);
    ASSERT_GE(goods.size(), 5u);
    const auto bodies = bodiesOf(goods);

    // A walker stands in the aisle with its volume over the goods, as a
    // customer taking one does, until they rest again; then it vanishes.
    eng::SceneObject* walker = scene.instantiate(*game::makeWalkerBody(scene, "Pembeli", {1, 1, 1, 1}),
                                                 goods.front()->position() + eng::Vec3(0.7f, -0.5f, 0), eng::Quat(1, 0, 0, 0));
    for (long i = 0; i < 4 * perSecond; ++i) game->step();
    for (eng::RigidBody* b : bodies) ASSERT_TRUE(b->isSleeping());
    scene.destroy(walker);
    for (int i = 0; i < 20; ++i) {
        game->step();
        for (eng::RigidBody* b : bodies) EXPECT_TRUE(b->isSleeping()) << "frame " << i << ", " << b->object()->name;
    }
}

} // namespace
