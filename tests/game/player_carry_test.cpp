// Carrying a shelf of the town's own template: none of its parts may block
// the player or touch the goods it passes, and each part is as it was once
// the shelf is set down.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/core/tags.hpp"
#include "game/store/Produk.hpp"
#include "game/store/Rak.hpp"
#include "game/town/goods_templates.hpp"
#include "tests/game/player_world.hpp"

using namespace game;
using testing_support::PlayerWorld;

namespace {

struct CarryShelfTest : PlayerWorld {
    eng::SceneObject* shelf = nullptr;

    CarryShelfTest() {
        ground();
        player();
        eng::SceneObject* tmpl = makeShelfTemplate(scene());
        tmpl->get<Rak>()->name = "1";   // the four-board kind
        shelf = scene().instantiate(*tmpl, {0, 0.1f, 3}, eng::Quat(1, 0, 0, 0));
        runSeconds(1);
        lookAt(shelf->position());
        step();
    }
    std::vector<eng::BoxCollider*> colliders() const {
        std::vector<eng::BoxCollider*> all;
        shelf->getAllInChildren<eng::BoxCollider>(all, true);
        return all;
    }
    /// The world position of the shown look's lowest board.
    eng::Vec3 lowestBoard() const {
        for (eng::BoxCollider* c : colliders())
            if (c->object()->tag == tags::rakProduk && c->object()->activeInHierarchy()) return c->object()->position();
        return shelf->position();
    }
    float walk(double seconds) {
        const eng::Vec3 from = rig.body->position();
        hold(eng::Key::W);
        runSeconds(seconds);
        release(eng::Key::W);
        step();
        eng::Vec3 d = rig.body->position() - from;
        d.y = 0;
        return glm::length(d);
    }
};

TEST_F(CarryShelfTest, ShelfInTheHandNeitherBlocksWalkingNorTurning) {
    ASSERT_EQ(hand().barangYangDidepanKita, shelf);
    tap(eng::Key::Mouse0);
    ASSERT_EQ(hand().barangYangSedangDiPegang, shelf);
    for (eng::BoxCollider* c : colliders()) EXPECT_FALSE(c->enabled) << c->object()->name;
    EXPECT_GT(walk(2), 13.5f) << "walking speed is 7.5";
    aim(90, 0);
    step();
    EXPECT_GT(walk(1), 6.5f) << "after turning";
}

TEST_F(CarryShelfTest, CarriedBoardsLeaveLooseGoodsAloneAndComeBackAsTheyWereOnPutDown) {
    // One board switched off by the shelf itself stays off after the carry.
    std::vector<eng::BoxCollider*> before = colliders();
    ASSERT_GT(before.size(), 4u);
    before.back()->enabled = false;
    std::vector<bool> states;
    for (eng::BoxCollider* c : before) states.push_back(c->enabled);

    tap(eng::Key::Mouse0);
    step();
    // A loose product right where a carried board passes.
    eng::SceneObject* product = makeProductTemplate(scene());
    product->get<Produk>()->name = "3";
    eng::SceneObject* loose = scene().instantiate(*product, lowestBoard(), eng::Quat(1, 0, 0, 0));
    for (int frame = 0; frame < 5; ++frame) {
        step();
        EXPECT_EQ(loose->tag, tags::out) << "a carried board does not put goods on sale, frame " << frame;
    }

    tap(eng::Key::Q);
    EXPECT_EQ(shelf->tag, tags::rak);
    std::vector<eng::BoxCollider*> after = colliders();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i]->enabled, states[i]) << after[i]->object()->name;
    EXPECT_FALSE(shelf->get<eng::RigidBody>()->isKinematic);
}

} // namespace
