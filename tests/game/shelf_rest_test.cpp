// Goods on shelves come to rest in the running town: the scripted player
// stands each thing where it fits under the board above, a good put down
// wakes none of the goods asleep beside it, and walkers that come and go by
// a shelf leave its goods asleep.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/decor/Fish.hpp"
#include "game/player/PlayerRayCast.hpp"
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

TEST(ShelfRestTest, AGoodPutDownAmongSleepingGoodsWakesNoneOfThemAndSoonSleepsItself) {
    // The scripted player stocks the shelves: every good it puts down lands
    // on a free spot beside goods asleep on the board. Neither the name
    // label's box, switched on again at the put-down, nor the good's padded
    // bounds wake them; and the good, once still, sleeps within a second.
    testing_support::TestSession game(7, /*autoplay=*/true);
    eng::Scene& scene = game->scene();
    const long perSecond = std::lround(1 / game->frameSeconds());
    for (long i = 0; i < 2 * perSecond; ++i) game->step();   // Play pressed, the player in the town
    game::PlayerRayCast* hand = scene.findFirst<game::PlayerRayCast>();
    ASSERT_NE(hand, nullptr);
    struct PutDown {
        eng::SceneObject* thing;
        std::vector<eng::RigidBody*> sleepingNear;
        long frame;
    };
    std::vector<PutDown> watched;
    int putDowns = 0, neighbours = 0, slept = 0;
    eng::SceneObject* carried = nullptr;
    for (long frame = 0; frame < 240 * perSecond; ++frame) {
        game->step();
        if (carried && !hand->apakahBawaBarang) {
            PutDown p{carried, {}, frame};
            for (eng::SceneObject* o : scene.findWithTag(game::tags::produk)) {
                auto* body = o->get<eng::RigidBody>();
                if (o != carried && body && body->isSleeping() && glm::length(o->position() - carried->position()) < 0.5f)
                    p.sleepingNear.push_back(body);
            }
            neighbours += static_cast<int>(p.sleepingNear.size());
            ++putDowns;
            watched.push_back(p);
        }
        carried = hand->apakahBawaBarang ? hand->barangYangSedangDiPegang.get() : nullptr;
        for (auto it = watched.begin(); it != watched.end();) {
            for (eng::RigidBody* b : it->sleepingNear)
                EXPECT_TRUE(b->isSleeping()) << "a neighbour of the good put down at frame " << it->frame << " woke";
            auto* body = it->thing->get<eng::RigidBody>();
            const bool asleep = body && body->isSleeping();
            slept += asleep ? 1 : 0;
            // A good that landed on a board sleeps within a second and a half.
            if (asleep || frame - it->frame >= 3 * perSecond / 2) {
                if (!asleep && it->thing->tag == game::tags::produk)
                    ADD_FAILURE() << "the good put down at frame " << it->frame << " is still awake";
                it = watched.erase(it);
            } else {
                ++it;
            }
        }
    }
    EXPECT_GE(putDowns, 10) << "the scripted player stocked the shelves";
    EXPECT_GE(neighbours, 10) << "beside goods already there";
    EXPECT_GE(slept, putDowns / 2);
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
