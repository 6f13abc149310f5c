// The hand: what the looking step finds, the two takes, the put-down and the
// throw, and how they retag and switch the things they move.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/core/uangSystem.hpp"
#include "game/player/DetectNama.hpp"
#include "game/store/KardusProduk.hpp"
#include "game/store/beliProduk.hpp"
#include "game/town/core_objects.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/stock_templates.hpp"
#include "tests/game/player_world.hpp"

using namespace game;
using testing_support::PlayerWorld;
using testing_support::sameRotation;

namespace {

// Plays the hand through its keys in a small world and checks its flags, the tag and physics of
// what it moves, and the label and hint panel. Two rays feed it: a 10-unit one finds the thing to
// take and a 5-unit one finds the counter. A take freezes both targets; a put-down or a throw
// gives the thing back its physics and frees the hand. Looking takes a frame, so tests aim, step,
// and then press.
struct HandTest : PlayerWorld {
    HandTest() {
        ground();
        player();
        step();
    }
    /// A thing on the ground 3 units ahead, looked at until the hand sees it.
    eng::SceneObject* thingAhead(const std::string& tag, eng::Vec3 size = {0.4f, 0.4f, 0.4f}) {
        // Placing the centre at half the height rests the thing on the ground, 0.2 up for the
        // default size. The first step brings it into the world before the look; the second lets
        // the hand's ray find it.
        eng::SceneObject* t = thing("Thing", tag, {0, size.y / 2, 3}, size);
        step();
        lookAt(t->position());
        step();
        return t;
    }
    // Both parts matter: with the collider off it pushes nothing, and as a kinematic body it does
    // not fall out of the hand.
    bool physicsOff(eng::SceneObject* t) {
        return !t->get<eng::BoxCollider>()->enabled && t->get<eng::RigidBody>()->isKinematic;
    }
    // Also wants every constraint gone, so a thing whose rotation was frozen before it was taken
    // can tumble once it is let go.
    bool physicsOn(eng::SceneObject* t) {
        return t->get<eng::BoxCollider>()->enabled && !t->get<eng::RigidBody>()->isKinematic &&
               t->get<eng::RigidBody>()->constraints == eng::RigidBody::None;
    }
};

TEST_F(HandTest, LookingStepFindsTheThingToTakeAndOnlyTakeableTags) {
    eng::SceneObject* box = thingAhead("barang");
    EXPECT_EQ(hand().barangYangDidepanKita, box);
    // The same object stays under the view and only its tag changes. Hitting something that may
    // not be taken clears the target, while hitting nothing at all keeps it.
    box->tag = "Untagged";
    step();
    EXPECT_EQ(hand().barangYangDidepanKita, nullptr);
}

TEST_F(HandTest, HandTakePutsTheThingAtTheAnchorUnturnedAndSwitchesItsPhysicsOff) {
    eng::SceneObject* box = thingAhead("barang");
    // A turn of 30 degrees makes the later rotation check mean something: an unturned box would
    // also pass if the take reset its orientation.
    box->setEulerAngles({0, 30, 0});
    const eng::Quat before = box->rotation();
    // Called for its side effect: it empties the list of sounds heard so far, so the check below
    // sees the take alone.
    sounds();
    tap(eng::Key::Mouse0);
    EXPECT_EQ(hand().barangYangSedangDiPegang, box);
    EXPECT_TRUE(hand().apakahBawaBarang && hand().apakahtaruhditangan);
    EXPECT_FALSE(hand().diRaycast);
    EXPECT_EQ(hand().barangYangDidepanKita, nullptr);
    EXPECT_EQ(box->parent(), hand().ambilRoot.get());
    EXPECT_NEAR(glm::length(box->position() - hand().ambilRoot->position()), 0, 1e-4f);
    EXPECT_TRUE(sameRotation(box->rotation(), before));
    EXPECT_TRUE(physicsOff(box));
    EXPECT_TRUE(hand().shorKe2->activeSelf());
    EXPECT_FALSE(rig.label->detek->enabled);
    EXPECT_EQ(sounds(), std::vector<std::string>{"grab"});
    // It goes where the camera goes.
    aim(90, 0);
    // The thing hangs under the anchor, so turning the view must carry it along without another
    // key press.
    step();
    EXPECT_NEAR(glm::length(box->position() - hand().ambilRoot->position()), 0, 1e-4f);
}

TEST_F(HandTest, PlacementTakeStandsChairsUprightAndLaysEverythingElseFaceUp) {
    struct Case {
        const char* tag;
        eng::Vec3 angles;
    };
    for (Case c : {Case{"kursi", {0, 0, 0}}, Case{"barang", {-90, 0, -90}}, Case{"rak", {-90, 0, -90}},
                   Case{"out", {-90, 0, -90}}}) {
        restart();
        ground();
        player();
        step();
        eng::SceneObject* t = thingAhead(c.tag);
        // The start angle matches neither expected orientation, so each case passes only if the
        // take itself turned the thing.
        t->setEulerAngles({0, 45, 0});
        sounds();
        tap(eng::Key::E);
        EXPECT_TRUE(sameRotation(t->rotation(), eng::quatFromEuler(c.angles))) << c.tag;
        EXPECT_TRUE(hand().apakahBawaBarang && hand().diRaycast && !hand().apakahtaruhditangan) << c.tag;
        EXPECT_EQ(t->parent(), nullptr) << c.tag;
        EXPECT_TRUE(physicsOff(t)) << c.tag;
        EXPECT_TRUE(sounds().empty()) << "the placement take is silent";
    }
}

// Products come back as "out" whatever they were before, so a "produk" that is lifted and let go
// is no longer "produk". Decorations return to "dekor", and other tags pass through unchanged. The
// cases mix both takes with both ways of letting go, because the retagging must not depend on the
// keys.
TEST_F(HandTest, TakingAndLettingGoRetagProductsAndDecorationsOnly) {
    struct Case {
        const char* tag;
        eng::Key take, letGo;
        const char* whileCarried;
        const char* afterwards;
    };
    using eng::Key;
    const Case cases[] = {
        {"out", Key::Mouse0, Key::Q, "produkOut", "out"},     {"produk", Key::E, Key::Mouse1, "produkOut", "out"},
        {"produk", Key::Mouse0, Key::Q, "produkOut", "out"},  {"dekor", Key::E, Key::Q, "dekorOut", "dekor"},
        {"dekor", Key::Mouse0, Key::Mouse1, "dekorOut", "dekor"}, {"rak", Key::E, Key::Q, "rak", "rak"},
        {"rak", Key::Mouse0, Key::Mouse1, "rak", "rak"},      {"rokok", Key::E, Key::Mouse1, "rokok", "rokok"},
    };
    for (const Case& c : cases) {
        restart();
        ground();
        player();
        step();
        eng::SceneObject* t = thingAhead(c.tag);
        tap(c.take);
        EXPECT_EQ(t->tag, c.whileCarried) << c.tag;
        tap(c.letGo);
        EXPECT_EQ(t->tag, c.afterwards) << c.tag;
        EXPECT_FALSE(hand().apakahBawaBarang) << c.tag;
    }
}

// One held key does two jobs. Taking must react to the press alone, while the counter is pressed
// on every frame and relies on its own cool-down.
TEST_F(HandTest, HeldETakesOnTheFirstFrameOnlyButPressesTheCounterEveryFrame) {
    CoreObjects core = buildCoreObjects(scene());
    step();
    eng::SceneObject* boxTemplate = makeProductBoxTemplate(scene(), makeProductTemplate(scene()));
    beliProduk* stand = makeProductStand(scene(), boxTemplate, "2", {0, 1.7f, 4});   // floats: its box drops
    // At 7 units the product is within the 10-unit ray but outside the 5-unit one. Looking at it
    // therefore changes the thing to take and leaves the stand as the counter.
    eng::SceneObject* product = thing("Product", "out", {7, 0.2f, 0});   // beyond the counter's reach
    aim(0, 0);
    step();
    ASSERT_EQ(hand().interaksiDidepanKita, stand->object());
    lookAt(product->position());
    step();
    // Enough for ten purchases, so the number of boxes is limited by the cool-down and not by the
    // money.
    core.money->uang = 10 * stand->hargaProduk;

    hold(eng::Key::E);
    step();
    ASSERT_EQ(hand().barangYangSedangDiPegang, product);
    product->rotate({0, 0, 33});   // anything a second take would undo
    const eng::Quat turned = product->rotation();
    // With the first press at the start and one second between purchases, boxes come at about 0, 1
    // and 2 s, which makes the three counted below.
    runSeconds(2.5);
    EXPECT_TRUE(sameRotation(product->rotation(), turned)) << "the take happened once";
    EXPECT_EQ(product->tag, "produkOut");
    // The stand's own 1-second cool-down absorbs the presses in between.
    EXPECT_EQ(scene().findAll<KardusProduk>().size(), 3u);
}

TEST_F(HandTest, PutDownLetsTheThingFallFromTheHandWithPhysicsBackOn) {
    eng::SceneObject* box = thingAhead("barang");
    // Gives the body a constraint that the put-down has to clear; physicsOn checks for it.
    box->get<eng::RigidBody>()->constraints = eng::RigidBody::FreezeRotation;
    tap(eng::Key::Mouse0);
    const eng::Vec3 inHand = box->position();
    sounds();
    tap(eng::Key::Q);
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_NEAR(glm::length(box->position() - inHand), 0, 1e-4f);
    EXPECT_TRUE(physicsOn(box));
    EXPECT_TRUE(rig.label->detek->enabled);
    EXPECT_FALSE(hand().shorKe2->activeSelf());
    EXPECT_EQ(sounds(), std::vector<std::string>{"grab"});
    EXPECT_EQ(hand().barangYangSedangDiPegang, nullptr);
    runSeconds(1.5);
    // The centre of a 0.4 box at rest is 0.2 above the ground.
    EXPECT_NEAR(box->position().y, 0.2f, 0.05f) << "it lands on the ground";
}

// The panel is switched on by hand, since nothing was taken that could have shown it. With nothing
// carried, Q must not play the grab sound either.
TEST_F(HandTest, PutDownWithNothingCarriedOnlyHidesTheHintPanel) {
    hand().shorKe2->setActive(true);
    sounds();
    tap(eng::Key::Q);
    EXPECT_FALSE(hand().shorKe2->activeSelf());
    EXPECT_TRUE(sounds().empty());
}

// diRaycast alone does not tell whether something is being placed: after Q it is still set, and
// apakahBawaBarang has to be read with it.
TEST_F(HandTest, PutDownAfterPlacementKeepsThePlacementFlag) {
    thingAhead("barang");
    tap(eng::Key::E);
    tap(eng::Key::Q);
    EXPECT_TRUE(hand().diRaycast);
    EXPECT_FALSE(hand().apakahBawaBarang);
}

TEST_F(HandTest, ThrowStartsAtTheThrowPointAndPushesForOneStepOnly) {
    eng::SceneObject* box = thingAhead("barang");
    tap(eng::Key::Mouse0);
    // Levels the view and points it along +z, so the push shows up in z alone and x stays near
    // zero.
    aim(0, 0);
    step();
    // Force times time over mass gives the speed: 200 * 0.02 / 1 = 4.
    hand().kekuatanLempar = 200;   // 1 kg, one 0.02 s step: 4 units per second
    tap(eng::Key::Mouse1);
    EXPECT_NEAR(glm::length(box->position() - hand().lemparRoot->position()), 0, 1e-4f);
    EXPECT_TRUE(physicsOn(box));
    EXPECT_FALSE(hand().apakahBawaBarang || hand().apakahtaruhditangan || hand().diRaycast);
    EXPECT_FALSE(hand().shorKe2->activeSelf());
    step();
    const eng::Vec3 v1 = box->get<eng::RigidBody>()->velocity();
    // Five more steps under the same force would bring the speed to 24. Only z and x are compared,
    // because gravity keeps changing y.
    step(5);
    const eng::Vec3 v2 = box->get<eng::RigidBody>()->velocity();
    EXPECT_NEAR(v1.z, 4, 0.1f);
    EXPECT_NEAR(v2.z, 4, 0.1f) << "the force acted once";
    EXPECT_NEAR(v1.x, 0, 0.05f);
}

TEST_F(HandTest, PlacementFollowsTheLookAndStaysAtTheLastPointWhenTheRayLeavesAllSurfaces) {
    eng::SceneObject* box = thingAhead("barang");
    tap(eng::Key::E);
    lookAt({2, 0, 4});
    step();
    // The thing's own position goes to the point the ray hits, with no lift for its height, so y
    // is expected at 0 and not at 0.2.
    EXPECT_NEAR(glm::length(box->position() - eng::Vec3(2, 0, 4)), 0, 0.02f);
    EXPECT_EQ(hand().hitInfoDetail.object, scene().findByName("Ground"));
    lookAtSky();
    // With no surface hit there is no new point, and the last one must stand instead of a default
    // such as the origin.
    step(3);
    EXPECT_NEAR(glm::length(box->position() - eng::Vec3(2, 0, 4)), 0, 0.02f);
}

TEST_F(HandTest, PlacementRayPassesThroughIgnoredLayers) {
    eng::SceneObject* box = thingAhead("barang");
    tap(eng::Key::E);
    // The pane stands at z = 2, between the eye and the ground point at z = 4. If the ray stopped
    // at it, the box would hang there instead.
    eng::SceneObject* glass = solid("Glass", "Untagged", {0, 1, 2}, {4, 4, 0.1f});
    glass->layer = scene().layerByName("Ignore Raycast");   // listed in the rig's layerMaskCollection1
    lookAt({0, 0, 4});
    step();
    EXPECT_NEAR(glm::length(box->position() - eng::Vec3(0, 0, 4)), 0, 0.02f);
}

// The last target survives a look at nothing, and E can still take it although it is no longer in
// view.
TEST_F(HandTest, PickUpTargetIsKeptWhenLookingAtTheOpenSky) {
    eng::SceneObject* box = thingAhead("barang");
    lookAtSky();
    step(3);
    EXPECT_EQ(hand().barangYangDidepanKita, box);
    tap(eng::Key::E);
    EXPECT_EQ(hand().barangYangSedangDiPegang, box);
}

TEST_F(HandTest, DestroyedPickUpTargetIsNotTaken) {
    eng::SceneObject* box = thingAhead("produk");
    lookAtSky();
    step();
    scene().destroy(box);
    // Lets the removal take effect before the key is pressed. The hand's remembered target must
    // then read as empty, so the press takes nothing and shows no hint panel.
    step();
    tap(eng::Key::Mouse0);
    EXPECT_FALSE(hand().apakahBawaBarang);
    EXPECT_FALSE(hand().shorKe2->activeSelf());
}

// Here no key ends the carry. The hand has to notice by itself that the thing is gone, clear its
// flags, and bring the label and panel back to their empty-handed state.
TEST_F(HandTest, CarriedThingDestroyedWithoutPutDownLeavesTheHandEmpty) {
    eng::SceneObject* box = thingAhead("produk");
    tap(eng::Key::Mouse0);
    scene().destroy(box);
    step(2);
    EXPECT_FALSE(hand().apakahBawaBarang || hand().apakahtaruhditangan);
    EXPECT_TRUE(rig.label->detek->enabled);
    EXPECT_FALSE(hand().shorKe2->activeSelf());
    // Clearing the flags is not enough by itself; a second take shows that the hand really works
    // again.
    eng::SceneObject* next = thingAhead("out");
    tap(eng::Key::Mouse0);
    EXPECT_EQ(hand().barangYangSedangDiPegang, next);
}

// A short ray that hits nothing keeps the counter, while one that hits something else clears it.
// The wall serves for both: its face is at x = 7, out of reach from the origin and 3 away once the
// player stands at x = 4.
TEST_F(HandTest, CounterIsFoundWithinFiveUnitsAndKeptWhenTheShortRayMisses) {
    eng::SceneObject* counter = solid("Counter", "interaksi", {0, 1, 4.25f}, {2, 2, 0.5f});   // face 4 ahead
    solid("Wall", "tembok", {7.25f, 1, 0}, {0.5f, 4, 20});                                    // face 7 to the right
    aim(0, 0);
    step();
    EXPECT_EQ(hand().interaksiDidepanKita, counter);
    aim(90, 0);
    step();
    EXPECT_EQ(hand().interaksiDidepanKita, counter) << "the wall is beyond the 5-unit ray";
    EXPECT_EQ(hand().barangYangDidepanKita, nullptr) << "the 10-unit ray saw the wall";
    scene().findFirstWithTag("Player")->setPosition({4, 1, 0});   // the wall is 3 away now
    step();
    EXPECT_EQ(hand().interaksiDidepanKita, nullptr);
}

TEST_F(HandTest, TargetsAreFrozenWhileCarrying) {
    eng::SceneObject* counter = solid("Counter", "interaksi", {0, 1, 4.25f}, {2, 2, 0.5f});
    // Its face is 4 to the left, within the short ray, so it would replace the first counter if
    // the hand still looked for one.
    solid("OtherCounter", "interaksi", {-4.25f, 1, 0}, {0.5f, 2, 2});
    // Being out of the short ray's reach, the box can be looked at and taken without the first
    // counter being lost.
    eng::SceneObject* box = thing("Box", "barang", {7, 0.2f, 0});   // beyond the 5-unit ray
    aim(0, 0);
    step();
    lookAt(box->position());
    step();
    ASSERT_EQ(hand().barangYangDidepanKita, box);
    ASSERT_EQ(hand().interaksiDidepanKita, counter);
    tap(eng::Key::Mouse0);
    aim(-90, 0);   // at the other counter
    step();
    EXPECT_EQ(hand().interaksiDidepanKita, counter);
    // The take emptied this target, and it has to stay empty while the box is carried.
    EXPECT_EQ(hand().barangYangDidepanKita, nullptr);
}

} // namespace
