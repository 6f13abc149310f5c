// Putting a thing down in the running town: a thing taller than the gap
// between two shelf boards stays in the hand with the refusal's cue, since
// set down there it would be pushed from both boards for ever; one that
// fits, or only dips into the board it lies on, is let go.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/store/Produk.hpp"
#include "game/store/Rak.hpp"
#include "game/town/goods_templates.hpp"
#include "tests/support/test_session.hpp"

namespace {

class PutDownRoomTest : public ::testing::Test, protected testing_support::TestSession {
protected:
    PutDownRoomTest() {
        frames(2);
        run("press TombolPlay", 2);
        run("player pos -392 6.2 -457");
        run("player aim 0 0", 2);
        // A tall, narrow shelf kind whose boards stand closer than an upright product is tall.
        eng::SceneObject* shelfTemplate = game::makeShelfTemplate(scene());
        shelfTemplate->get<game::Rak>()->name = "5";
        shelf = scene().instantiate(*shelfTemplate, {-392, 5.6f, -454.2f}, eng::Quat(1, 0, 0, 0));
        frames(90);
    }
    eng::SceneObject* board(int b) {
        for (const auto& child : shelf->children())
            if (child->activeSelf())
                if (eng::SceneObject* found = child->findChild("Papan" + std::to_string(b))) return found;
        return nullptr;
    }
    void lookAt(eng::Vec3 target) {
        const eng::Vec3 d = target - scene().findFirstWithTag(game::tags::MainCamera)->position();
        const float yaw = std::atan2(d.x, d.z) * 57.2957795f, pitch = -std::asin(d.y / glm::length(d)) * 57.2957795f;
        run("player aim " + std::to_string(yaw) + " " + std::to_string(pitch), 2);
    }
    /// A new product standing on the ground before the player (in reach of a
    /// look down), taken with `key`: E sets it out, the left button takes it in the hand.
    eng::SceneObject* takeProduct(const std::string& key = "e") {
        eng::SceneObject* product = scene().instantiate(*game::makeProductTemplate(scene()), {-392, 5.3f, -455.1f},
                                                        eng::Quat(1, 0, 0, 0));
        product->get<game::Produk>()->name = "3";
        frames(30);
        lookAt(product->position() + eng::Vec3(0, 0.1f, 0));
        run("hold " + key);
        run("release " + key);
        EXPECT_EQ(hand().barangYangSedangDiPegang.get(), product);
        return product;
    }
    game::PlayerRayCast& hand() { return *scene().findFirst<game::PlayerRayCast>(); }
    bool sounded(const std::string& cues, const char* cue) { return cues.find(cue) != std::string::npos; }

    eng::SceneObject* shelf = nullptr;
};

TEST_F(PutDownRoomTest, AThingTallerThanItsGapStaysInTheHandAndOneThatFitsIsLetGo) {
    ASSERT_NE(board(3), nullptr);
    const struct {
        int board;
        bool upright;
        bool letGo;
    } cases[] = {
        {3, true, false},   // upright between two boards: no room
        {3, false, true},   // lying, it dips into its board and is lifted out
        {4, true, true},    // the top board has nothing over it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("board " + std::to_string(c.board) + (c.upright ? ", upright" : ", lying"));
        eng::SceneObject* product = takeProduct();
        if (c.upright) {
            run("hold left ctrl");
            run("release left ctrl");
        }
        lookAt(board(c.board)->position() + eng::Vec3(0, 0.015f, -0.12f));
        run("sounds");
        run("hold q", 5);   // held: the hand asks every frame
        run("release q");
        const std::string cues = run("sounds");
        EXPECT_EQ(hand().apakahBawaBarang, !c.letGo);
        EXPECT_EQ(sounded(cues, "sfxFart"), !c.letGo) << cues;
        if (!c.letGo) {
            EXPECT_EQ(cues.rfind("1 played", 0), 0u) << "heard once for a held key: " << cues;
            EXPECT_EQ(product->tag, game::tags::produkOut) << "still carried";
            // Turned to lie down, it fits and goes.
            run("hold left ctrl");
            run("release left ctrl");
            run("hold x");
            run("release x", 2);
            run("hold q");
            run("release q");
            ASSERT_FALSE(hand().apakahBawaBarang);
        }
        frames(240);
        EXPECT_TRUE(product->get<eng::RigidBody>()->isSleeping()) << "it came to rest where it was let go";
        EXPECT_EQ(product->tag, game::tags::produk) << "on the board, for sale";
    }
}

TEST_F(PutDownRoomTest, AThingInTheHandAcrossABoardStaysThereUntilItHasRoom) {
    // Walked up to the shelf with an upright product in the hand, the player
    // holds it across the top board: let go there it would lie wedged on the
    // board under it and never come to rest.
    eng::SceneObject* product = takeProduct("mouse 0");
    run("player aim 0 0");
    run("player pos -392.35 6.2 -455.1", 2);   // the hand reaches in between the top two boards
    const float top = board(4)->position().y;
    ASSERT_LT(product->position().y, top) << "its foot under the top board";
    ASSERT_GT(product->position().y + 0.22f, top) << "its head over it";
    run("sounds");
    run("hold q");
    run("release q");
    EXPECT_TRUE(hand().apakahBawaBarang);
    EXPECT_NE(run("sounds").find("sfxFart"), std::string::npos);
    EXPECT_TRUE(scene().findByName("ShorKe2", true)->activeSelf()) << "the carrying hints stay";
    // A step back, and it has room in the air before the shelf.
    run("player pos -392.35 6.2 -456.2", 2);
    run("hold q");
    run("release q");
    EXPECT_FALSE(hand().apakahBawaBarang);
    frames(300);
    EXPECT_TRUE(product->get<eng::RigidBody>()->isSleeping());
}

} // namespace

