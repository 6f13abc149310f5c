// The placement preview: the thing in view is taken, follows the view over
// open ground tinted green or red, and is set down only where allowed.
#include "engine/input.hpp"
#include "engine/render.hpp"
#include "game/player/PembantuNaruhBarang.hpp"
#include "game/player/PengambilObjeck.hpp"
#include "tests/game/player_world.hpp"

namespace {

using game::PengambilObjeck;

class PlacementPreviewTest : public testing_support::PlayerWorld {
protected:
    void SetUp() override {
        ground();
        player(0, 0);
        hand().enabled = false;   // the preview alone reads E and Q here
        preview = spawn<PengambilObjeck>("Pengambil");
        piece = thing("Dekor", "dekor", {0, 0.2f, 3});
        piece->add<eng::MeshRenderer>();
        helper = piece->add<game::PembantuNaruhBarang>();
        step();
    }
    eng::Color colour() { return piece->get<eng::MeshRenderer>()->material->color; }

    PengambilObjeck* preview = nullptr;
    eng::SceneObject* piece = nullptr;
    game::PembantuNaruhBarang* helper = nullptr;
};

TEST_F(PlacementPreviewTest, TheThingFollowsOpenGroundTintedByWhetherItMayBeSetDown) {
    lookAt(piece->position());
    step();
    ASSERT_EQ(preview->lastHitObj.get(), piece);
    lookAtSky();
    step();
    EXPECT_EQ(preview->lastHitObj.get(), piece) << "kept while nothing else is aimed at";

    tap(eng::Key::E);
    ASSERT_EQ(preview->curentObj.get(), piece);
    lookAt({2, 0, 5});
    step();
    EXPECT_TRUE(preview->nyentuhtanah);
    EXPECT_LT(glm::length(piece->position() - eng::Vec3(2, 0, 5)), 0.1f) << "it stands where the view meets the ground";
    EXPECT_EQ(colour(), PengambilObjeck::kAllowed);

    helper->bisaTaruh = false;   // something lies in its volume
    step();
    EXPECT_EQ(colour(), PengambilObjeck::kRefused);
    tap(eng::Key::Q);
    EXPECT_EQ(preview->curentObj.get(), piece) << "not set down where it may not be";

    lookAtSky();
    step();
    EXPECT_FALSE(preview->nyentuhtanah);
    helper->bisaTaruh = true;
    tap(eng::Key::Q);
    EXPECT_EQ(preview->curentObj.get(), piece) << "nor with nothing under the view";

    lookAt({2, 0, 5});
    step();
    tap(eng::Key::Q);
    EXPECT_FALSE(preview->curentObj);
    EXPECT_EQ(colour(), (eng::Color{1, 1, 1, 1}));
}

TEST_F(PlacementPreviewTest, OverFloorThatIsNotOpenGroundItStaysButStillTurnsGreenOrRed) {
    solid("Lantai", "lantai", {0, 0.05f, 8}, {4, 0.1f, 4});
    lookAt(piece->position());
    step();
    preview->ambil();
    const eng::Vec3 before = piece->position();
    lookAt({0, 0.1f, 8});
    step();
    EXPECT_LT(glm::length(piece->position() - before), 1e-3f);
    EXPECT_EQ(colour(), PengambilObjeck::kAllowed);
    helper->bisaTaruh = false;
    step();
    EXPECT_EQ(colour(), PengambilObjeck::kRefused);
}

TEST_F(PlacementPreviewTest, GoodsInTheVolumeForbidAndTheirLeavingAllows) {
    struct Case { const char* tag; bool blocks; };
    for (Case c : {Case{"produk", true}, Case{"dekor", true}, Case{"out", true}, Case{"tanah", false}, Case{"Player", false}}) {
        SCOPED_TRACE(c.tag);
        helper->bisaTaruh = true;
        eng::SceneObject* other = scene().create("Other");
        other->tag = c.tag;
        helper->onTriggerStay(*other);
        EXPECT_EQ(helper->bisaTaruh, !c.blocks);
        helper->bisaTaruh = false;
        helper->onTriggerLeave(*other);
        EXPECT_EQ(helper->bisaTaruh, c.blocks);
    }
}

} // namespace
