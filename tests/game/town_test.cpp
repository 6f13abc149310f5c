// The town as the running game builds it.
#include <gtest/gtest.h>

#include "engine/nav/navigation_world.hpp"
#include "game/core/tags.hpp"
#include "game/session.hpp"
#include "game/shell/cekLapakria.hpp"
#include "game/town/town_layout.hpp"
#include "tests/support/test_session.hpp"

namespace {

// Builds the town in a test session and checks its ground rules: tagged places exist in sufficient
// number, navigation has a mesh, and the shop volume follows the player. Frames are stepped before
// the scene is queried.
class TownTest : public ::testing::Test, protected testing_support::TestSession {
protected:
    // Turns seconds into whole frames at 60 a second, dropping any fraction: 0.1 gives 6, 0.5
    // gives 30.
    void seconds(double s) { frames(static_cast<int>(s * 60)); }
};

TEST_F(TownTest, TheFixedPlacesAreWhereTheGameExpectsThem) {
    seconds(0.1);
    auto* floor = scene().findFirstWithTag(game::tags::lantai);
    ASSERT_NE(floor, nullptr);
    EXPECT_NEAR(floor->position().x, (game::layout::kShopMinX + game::layout::kShopMaxX) / 2, 1e-3);
    EXPECT_EQ(scene().findWithTag(game::tags::topup).size(), 1u);
    EXPECT_GE(scene().findWithTag(game::tags::pointLuar).size(), 10u);
    EXPECT_GE(scene().findWithTag(game::tags::rakProduk).size(), 9u);
    EXPECT_GE(scene().findWithTag(game::tags::interaksi).size(), 8u) << "the stands the hand presses";
    EXPECT_TRUE(scene().navigation().hasMesh());
}

TEST_F(TownTest, TheFeetVolumeKnowsWhenThePlayerStandsInTheShop) {
    seconds(0.1);
    auto* feet = scene().findFirst<game::cekLapakria>();
    ASSERT_EQ(feet, nullptr) << "the player waits hidden until Play";
    run("call MenuSystem klikPlay", 0);
    run("player pos -440 6.3 -462", 0);
    seconds(0.5);
    // The first search gave null, so the component must be looked up again after Play. The pointer
    // then serves for both positions, inside and outside, with half a second each for the volume
    // to notice.
    feet = scene().findFirst<game::cekLapakria>();
    ASSERT_NE(feet, nullptr);
    EXPECT_TRUE(feet->diLapakria);
    run("player pos -400 6.3 -440", 0);
    seconds(0.5);
    EXPECT_FALSE(feet->diLapakria);
}

} // namespace
