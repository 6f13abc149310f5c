// The placement preview: the thing in view is taken, follows the view over
// open ground tinted green or red, and is set down only where allowed.
#include "engine/input.hpp"
#include "engine/render.hpp"
#include "game/player/PembantuNaruhBarang.hpp"
#include "game/player/PengambilObjeck.hpp"
#include "tests/game/player_world.hpp"

namespace {

using game::PengambilObjeck;

// Runs the preview with the hand switched off, so that what E, Q and the view do to the piece
// comes from the preview component itself. SetUp puts the piece three units ahead with a renderer
// to tint and a helper whose bisaTaruh flag says whether it fits. The helper is given no area
// here, so the tests write that flag or call its trigger handlers directly. Each change is
// followed by a step or a tap, because the preview acts on the next frame.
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
    // Looks the material up afresh on each call, so a check sees the one the renderer wears now,
    // even if tinting has replaced it.
    eng::Color colour() { return piece->get<eng::MeshRenderer>()->material->color; }

    PengambilObjeck* preview = nullptr;
    eng::SceneObject* piece = nullptr;
    game::PembantuNaruhBarang* helper = nullptr;
};

// Setting down needs two things at once, open ground under the view and bisaTaruh. The test takes
// one away at a time, sees Q refused, and then lets Q succeed with both present.
TEST_F(PlacementPreviewTest, TheThingFollowsOpenGroundTintedByWhetherItMayBeSetDown) {
    lookAt(piece->position());
    step();
    ASSERT_EQ(preview->lastHitObj.get(), piece);
    lookAtSky();
    step();
    EXPECT_EQ(preview->lastHitObj.get(), piece) << "kept while nothing else is aimed at";

    tap(eng::Key::E);
    ASSERT_EQ(preview->curentObj.get(), piece);
    // The piece lay at (0, 0.2, 3), so ending within 0.1 of (2, 0, 5) shows that it really moved
    // with the view.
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
    // The flag goes back to true before Q, so the refusal below can come from nothing but the lack
    // of ground.
    helper->bisaTaruh = true;
    tap(eng::Key::Q);
    EXPECT_EQ(preview->curentObj.get(), piece) << "nor with nothing under the view";

    lookAt({2, 0, 5});
    step();
    tap(eng::Key::Q);
    EXPECT_FALSE(preview->curentObj);
    // The tint has to go when the piece is let go. White is expected because SetUp gives the
    // material no colour of its own.
    EXPECT_EQ(colour(), (eng::Color{1, 1, 1, 1}));
}

// The slab is 0.1 thick and centred at 0.05, so its top is at 0.1, the height aimed at below. Its
// tag is not that of open ground, which is why the piece must not move there, while the tint goes
// on following bisaTaruh.
TEST_F(PlacementPreviewTest, OverFloorThatIsNotOpenGroundItStaysButStillTurnsGreenOrRed) {
    solid("Lantai", "lantai", {0, 0.05f, 8}, {4, 0.1f, 4});
    lookAt(piece->position());
    step();
    // Takes the piece by calling the method itself instead of pressing E. The position is noted
    // after this call, so a move made by the taking would not count.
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

// Calls the helper's trigger handlers by hand with a bare tagged object, so no collider or physics
// step is involved and the tag alone decides.
TEST_F(PlacementPreviewTest, GoodsInTheVolumeForbidAndTheirLeavingAllows) {
    struct Case { const char* tag; bool blocks; };
    for (Case c : {Case{"produk", true}, Case{"dekor", true}, Case{"out", true}, Case{"tanah", false}, Case{"Player", false}}) {
        SCOPED_TRACE(c.tag);
        // The flag starts at the opposite of what a blocking tag would write. For "produk" the
        // stay turns true into false and the leave turns false into true; for "tanah" both calls
        // must leave the flag as it was set.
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

namespace {

// In the town the hand carries: the preview reads no key and only tints what
// the hand sets out with E, and the hand's Q leaves a red thing up.
class HandPlacementPreviewTest : public testing_support::PlayerWorld {
protected:
    // Here the hand stays enabled and the preview is the one already on the player's body. The
    // piece gets a colour of its own and a real trigger volume, so the red and green come from
    // physics contacts instead of a flag written by the test.
    void SetUp() override {
        ground();
        player(0, 0);
        preview = rig.body->get<PengambilObjeck>();
        piece = thing("Dekor", "dekor", {0, 0.2f, 3});
        mesh = piece->add<eng::MeshRenderer>();
        mesh->material->color = kOwnColour;
        // Keeps a reference to the first material, so the test can later tell whether tinting
        // wrote into it and whether the same object is put back.
        own = mesh->material;
        eng::SceneObject* area = scene().create("Area", piece);
        // The volume is a child of the piece and moves with it. Its layer is one the placement ray
        // passes through, so the piece's own volume does not catch the view.
        area->layer = scene().layerByName("Ignore Raycast");
        auto* volume = area->add<eng::BoxCollider>();
        volume->isTrigger = true;
        volume->size = {0.36f, 0.36f, 0.36f};
        helper = piece->add<game::PembantuNaruhBarang>();
        helper->area = volume;
        step();
    }
    // Reads through the renderer, not through own, and so reports the tint while one is worn.
    eng::Color colour() const { return mesh->material->color; }
    bool carried() const { return hand().barangYangSedangDiPegang.get() == piece; }
    game::PlayerRayCast& hand() const { return *rig.hand; }

    static constexpr eng::Color kOwnColour{0.2f, 0.3f, 0.9f, 1};
    PengambilObjeck* preview = nullptr;
    eng::SceneObject* piece = nullptr;
    eng::MeshRenderer* mesh = nullptr;
    std::shared_ptr<eng::Material> own;
    game::PembantuNaruhBarang* helper = nullptr;
};

// Goes from free ground to a spot with a product, to the sky, and back to the first spot. The
// product stays in the world throughout, so the return to green shows that the helper noticed the
// piece moving away from it.
TEST_F(HandPlacementPreviewTest, WhatTheHandSetsOutIsGreenOnFreeGroundRedInTheWayAndStaysUpWhileRed) {
    ASSERT_NE(preview, nullptr) << "the rig carries the preview";
    ASSERT_EQ(preview->tangan.get(), rig.hand);
    lookAt(piece->position());
    step();
    tap(eng::Key::E);
    ASSERT_TRUE(carried());
    EXPECT_EQ(preview->curentObj.get(), piece) << "the preview follows the hand's placement";

    lookAt({2, 0, 5});
    step(3);
    EXPECT_EQ(colour(), PengambilObjeck::kAllowed);
    // Tinting the shared material would recolour whatever else uses it, so the original must keep
    // its colour while the piece shows green.
    EXPECT_EQ(own->color, kOwnColour) << "the tint is on the thing's own copy of its material";

    thing("Produk", "produk", {-2, 0.2f, 5});
    lookAt({-2, 0, 5});
    step(3);
    EXPECT_EQ(colour(), PengambilObjeck::kRefused) << "a product lies where it would stand";
    tap(eng::Key::Q);
    step();
    EXPECT_TRUE(carried()) << "Q leaves a red thing up";

    lookAtSky();
    step(2);
    EXPECT_EQ(colour(), PengambilObjeck::kRefused) << "nor with nothing under the view";

    lookAt({2, 0, 5});
    step(3);
    EXPECT_EQ(colour(), PengambilObjeck::kAllowed) << "the product left its volume";
    tap(eng::Key::Q);
    step();
    EXPECT_FALSE(carried());
    EXPECT_FALSE(preview->curentObj);
    // Compares the pointers, not just the colours: a tinted copy painted back to the old colour
    // would fail here.
    EXPECT_EQ(mesh->material, own) << "set down, it wears its own material again";
    EXPECT_EQ(colour(), kOwnColour);
}

// Mouse0 carries the piece in the hand, where there is no spot to judge. The preview must then
// hold nothing, leave the colour alone and not stand in the way of Q.
TEST_F(HandPlacementPreviewTest, TheHandsOtherWaysOfCarryingAreNotTinted) {
    lookAt(piece->position());
    step();
    tap(eng::Key::Mouse0);   // into the hand, not placement
    ASSERT_TRUE(carried());
    step(2);
    EXPECT_FALSE(preview->curentObj);
    EXPECT_EQ(colour(), kOwnColour);
    tap(eng::Key::Q);
    EXPECT_FALSE(carried()) << "the hand's put-down is not the preview's business";
}

} // namespace

#include "game/decor/Foto.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/town/town_layout.hpp"
#include "tests/support/town_aim.hpp"
#include "tests/support/town_in_play.hpp"

namespace {

// Repeats the check in the running town, with its own decoration piece, goods and keys.
class TownPlacementPreviewTest : public testing_support::TownInPlay {
protected:
    TownPlacementPreviewTest() : TownInPlay(7) {}
    // Takes the first enabled renderer with a material, on the thing or below it, since a town
    // piece may keep its mesh on a child. With none it returns a default colour.
    eng::Color colour(eng::SceneObject& thing) {
        std::vector<eng::MeshRenderer*> meshes;
        thing.getAllInChildren(meshes, false);
        for (auto* m : meshes)
            if (m->material && m->enabled) return m->material->color;
        return {};
    }
};

TEST_F(TownPlacementPreviewTest, TheShopsDecorationTurnsRedOverAProductAtRestAndGreenOverTheBareFloor) {
    auto pieces = scene().findAll<game::Foto>();
    ASSERT_FALSE(pieces.empty()) << "the new shop's decoration piece";
    eng::SceneObject& piece = *pieces.front()->object();
    auto* helper = piece.get<game::PembantuNaruhBarang>();
    ASSERT_NE(helper, nullptr) << "decorations can tell where they fit";
    ASSERT_TRUE(helper->area);
    // The volume is off until the piece is set out, and the last check wants it off again, so
    // whatever enables it must also disable it.
    EXPECT_FALSE(helper->area->enabled) << "its volume costs nothing at rest";
    const eng::Color own = colour(piece);
    // A loose product on the shop floor, long enough to have fallen asleep.
    namespace L = game::layout;
    const eng::Vec3 goods{-428.0f, L::kGroundTop + 0.05f, -458.0f};
    scene().instantiate(*scene().findFirst<game::SaveSystem>()->save2, goods, eng::Quat(1, 0, 0, 0));
    // Runs long enough for the product to come to rest. The helper must see it even though it no
    // longer moves by itself.
    frames(200);

    testing_support::lookAtInTown(session(), piece, {-430, 0, -462});
    hold(eng::Key::E, 1);
    auto* hand = scene().findFirst<game::PlayerRayCast>();
    ASSERT_EQ(hand->placedThing(), &piece);

    // Set out on the floor just short of the product: it lies over it (set
    // out, things lie face up, reaching towards +x from where they stand).
    place({-432.0f, L::kGroundTop + 1, -458.0f});
    // Turns a floor point into a downward pitch: the eye is 1.7 above the floor, the player stands
    // at x = -432 facing +x, and 57.29578 turns radians into degrees. For x = -429.5 the run is
    // 2.5 and the pitch about 34.2; for x = -428.15 it is 3.85 and about 23.8.
    const auto aimAtFloor = [&](float x) {
        const float drop = 1.7f, run = x - (-432.0f);
        console("player aim 90 " + eng::plainDecimal(std::atan2(drop, run) * 57.29578f));
        frames(3);
    };
    // The piece reaches towards +x from its spot, so starting 0.15 short of the product puts it
    // over the product. Starting 1.5 short, as below, leaves the product clear.
    aimAtFloor(goods.x - 0.15f);
    EXPECT_EQ(colour(piece), PengambilObjeck::kRefused);
    hold(eng::Key::Q, 2);
    EXPECT_EQ(hand->placedThing(), &piece) << "not set down over the product";

    aimAtFloor(goods.x - 1.5f);
    EXPECT_EQ(colour(piece), PengambilObjeck::kAllowed);
    hold(eng::Key::Q, 1);
    EXPECT_EQ(hand->placedThing(), nullptr);
    EXPECT_EQ(colour(piece), own);
    EXPECT_FALSE(helper->area->enabled) << "off again once set down";
}

} // namespace
