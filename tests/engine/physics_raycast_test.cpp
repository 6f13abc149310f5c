// Ray casts: length, layer masks, the first of several hits, triggers, and
// colliders the ray starts inside.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "tests/support/test_world.hpp"

using namespace eng;
using testing_support::TestWorld;

namespace {

// Builds small scenes of boxes, casts a ray into them, and compares what comes back with values
// worked out from the boxes' centres and sizes. Both helpers query the current scene: ray() gives
// the full hit, and hitName() cuts it down to a name for tests that only ask what was struck.
// Changes to transforms, layers and flags are queried with no physics step in between, so the
// query itself has to pick them up. The last test does step, because it is about boxes that the
// simulation has seen moving.
class PhysicsRaycastTest : public TestWorld {
protected:
    std::optional<RaycastHit> ray(Vec3 from, Vec3 dir, float length, uint32_t mask = kDefaultRaycastLayers) {
        return scene().physics().raycast(from, dir, length, mask);
    }
    // A miss becomes the empty string, so hits and misses compare in one expression; an object
    // with an empty name would read the same as a miss.
    std::string hitName(Vec3 from, Vec3 dir, float length, uint32_t mask = kDefaultRaycastLayers) {
        auto hit = ray(from, dir, length, mask);
        return hit ? hit->object->name : "";
    }
};

TEST_F(PhysicsRaycastTest, LengthDecidesWhatIsHit) {
    // A counter whose face is 4 units away, a wall whose face is 7 units away.
    box("Counter", {0, 0, 4.5f}, {1, 1, 1}, "interaksi");
    box("Wall", {5, 0, 7.5f}, {1, 1, 1}, "tembok");
    struct Case { Vec3 from; Vec3 dir; float length; const char* hit; };
    // The third ray starts at z 4, which brings the wall's face at 7 within its 5 units. The
    // fourth stops 0.1 short of the counter's face, and the last points away from both boxes.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, 5, "Counter"},
        {{5, 0, 0}, {0, 0, 1}, 5, ""},
        {{5, 0, 4}, {0, 0, 1}, 5, "Wall"},
        {{0, 0, 0}, {0, 0, 1}, 3.9f, ""},
        {{0, 0, 0}, {0, 0, -1}, 100, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(hitName(c.from, c.dir, c.length), c.hit) << c.from.x << "," << c.from.z;
}

TEST_F(PhysicsRaycastTest, CollidersScaleWithTheirObjects) {
    SceneObject* crate = box("Crate", {0, 0, 5}, {1, 1, 1});
    // Four units deep around z 5, the crate now spans z 3 to 7, so its near face is at 3.
    crate->setLocalScale({1, 1, 4});
    // As a child, the lid takes on the crate's z scale and has the same near face at 3. It covers
    // y 1.5 to 2.5, clear of the crate's top at 0.5, so the ray at y 2 can only meet the lid.
    SceneObject* lid = box("Lid", {0, 0, 0}, {1, 1, 1}, "Untagged", crate);
    lid->setLocalPosition({0, 2, 0});   // 2 units above in the crate's (unscaled) y
    EXPECT_NEAR(ray({0, 0, 0}, {0, 0, 1}, 10)->distance, 3, 0.01f);
    EXPECT_NEAR(ray({0, 2, 0}, {0, 0, 1}, 10)->distance, 3, 0.01f);
    EXPECT_EQ(ray({0, 2, 0}, {0, 0, 1}, 10)->object, lid);
    crate->setLocalScale({1, 1, 2});
    EXPECT_NEAR(ray({0, 0, 0}, {0, 0, 1}, 10)->distance, 4, 0.01f) << "a new scale is seen at once";
}

TEST_F(PhysicsRaycastTest, FirstOfSeveralHitsWithPointNormalAndDistance) {
    // The nearest box is made neither first nor last, so creation order cannot give the right
    // answer by chance.
    box("Far", {0, 0, 9}, {1, 1, 1});
    box("Near", {0, 0, 3}, {1, 1, 1});
    box("Middle", {0, 0, 6}, {1, 1, 1});
    auto hit = ray({0, 0, 0}, {0, 0, 2}, 20);   // the direction need not be of unit length
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Near");
    // Distance is in world units, 3 - 0.5 = 2.5, not in multiples of the direction, which would
    // give 1.25.
    EXPECT_NEAR(hit->distance, 2.5f, 0.01f);
    EXPECT_NEAR(hit->point.z, 2.5f, 0.01f);
    EXPECT_NEAR(hit->normal.z, -1, 0.01f);
    EXPECT_EQ(hit->rigidBody, nullptr);
    // With no rigid body, bodyObject() falls back to the object that was hit.
    EXPECT_EQ(hit->bodyObject(), hit->object);
}

// Turned boxes, alone and as children of a body, are hit on the face the ray
// enters, at the distance to that face.
TEST_F(PhysicsRaycastTest, TurnedBoxesAreHitOnTheFaceTheRayEnters) {
    const float r = std::sqrt(0.5f);
    SceneObject* diamond = box("Diamond", {0, 0, 0}, {2, 2, 2});
    diamond->setEulerAngles({0, 45, 0});
    SceneObject* cart = scene().create("Cart");
    cart->setPosition({0, 0, 10});
    cart->add<RigidBody>()->isKinematic = true;
    SceneObject* side = box("Side", {0, 0, 0}, {2, 2, 2}, "Untagged", cart);
    side->setLocalPosition({0, 0, 0});
    side->setEulerAngles({0, 45, 0});
    box("Post", {0, 0, 20}, {2, 2, 2});
    struct Case { Vec3 from; const char* hit; float distance; Vec3 normal; };
    // A box 2 wide turned by 45 degrees has its corner 2 * r = 1.414 from the centre. At 0.3 to
    // the side the surface lies at x = -(1.414 - 0.3) = -1.114, so a ray from x -5 travels 3.886.
    // At 1.5 it misses, being beyond 1.414.
    const Case cases[] = {
        {{-5, 0, 0.3f}, "Diamond", 5 - (2 * r - 0.3f), {-r, 0, r}},
        {{-5, 0, -0.3f}, "Diamond", 5 - (2 * r - 0.3f), {-r, 0, -r}},
        {{-5, 0, 10.3f}, "Side", 5 - (2 * r - 0.3f), {-r, 0, r}},
        {{-5, 0, 1.5f}, "", 0, {0, 0, 0}},   // passes beside the diamond's corner
        {{-5, 0, 20.5f}, "Post", 4, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        auto hit = ray(c.from, {1, 0, 0}, 10);
        ASSERT_EQ(hit ? hit->object->name : "", c.hit) << c.from.z;
        // The row that expects a miss has no hit to read; its distance and normal are only
        // fillers.
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.distance, 0.01f) << c.from.z;
        EXPECT_NEAR(glm::length(hit->normal - c.normal), 0, 0.01f) << c.from.z;
        EXPECT_NEAR(hit->point.x, c.from.x + c.distance, 0.01f) << c.from.z;
    }
}

TEST_F(PhysicsRaycastTest, NearestOfTwoBoxesACentimetreApartWinsOnTheLongestRay) {
    // Faces at z 50 and 50.01, made in either order, under the default reach.
    for (bool nearFirst : {true, false}) {
        restart();
        if (nearFirst) box("Near", {0, 0, 50.5f}, {1, 1, 1});
        box("Far", {0, 0, 50.51f}, {1, 1, 1});
        if (!nearFirst) box("Near", {0, 0, 50.5f}, {1, 1, 1});
        // Called directly because ray() requires a length, and the default one is wanted here. The
        // longer the ray, the smaller the centimetre between the faces is as a fraction of it.
        auto hit = scene().physics().raycast({0, 0, 0}, {0, 0, 1});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->name, "Near") << (nearFirst ? "near made first" : "far made first");
    }
}

TEST_F(PhysicsRaycastTest, LayerMasksSkipOtherLayers) {
    SceneObject* glass = box("Glass", {0, 0, 2}, {1, 1, 1});
    glass->layer = 8;
    SceneObject* ignored = box("Ignored", {0, 0, 4}, {1, 1, 1});
    ignored->layer = 2;   // "Ignore Raycast"
    box("Wall", {0, 0, 6}, {1, 1, 1});
    // Naming the layer lets layerMask() find bit 8 by name below.
    scene().layerNames()[8] = "Kaca";
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}, 10), "Glass");
    // The complement sets every bit but 8, including bit 2. "Ignored" is therefore hit with this
    // mask alone, and skipped once it is combined with the default layers, which leave out bit 2.
    const uint32_t withoutGlass = ~scene().physics().layerMask({"Kaca"});
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}, 10, withoutGlass & kDefaultRaycastLayers), "Wall");
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}, 10, withoutGlass), "Ignored");
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}, 10, layerBit(8)), "Glass");
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}, 10, 0), "");
}

TEST_F(PhysicsRaycastTest, TriggersStopRaysOnlyWhenTheWorldSaysSo) {
    box("Zone", {0, 0, 2}, {1, 1, 1})->get<BoxCollider>()->isTrigger = true;
    box("Wall", {0, 0, 6}, {1, 1, 1});
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}, 10), "Zone");
    scene().physics().queriesHitTriggers = false;
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}, 10), "Wall");
}

TEST_F(PhysicsRaycastTest, CollidersTheRayStartsInsideAreNotHit) {
    // The room spans -2 to 2, so a ray from the origin starts inside both it and the player's
    // capsule. The room's far face at z 2 must not count either, or the shelf would never be
    // reached.
    box("Room", {0, 0, 0}, {4, 4, 4});
    SceneObject* player = scene().create("Player");
    player->add<CharacterController>();
    box("Shelf", {0, 0, 5}, {1, 1, 1});
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}, 10), "Shelf");
    EXPECT_EQ(hitName({0, 0, -5}, {0, 0, 1}, 10), "Room") << "from outside the room it is hit";
    // Still inside the room but outside the capsule, whose surface is at z -0.5, hence the
    // distance of 1.
    auto beside = ray({0, 0, -1.5f}, {0, 0, 1}, 10);
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->object->name, "Player") << "from outside the capsule it is hit";
    EXPECT_NEAR(beside->distance, 1, 1e-3f);
}

TEST_F(PhysicsRaycastTest, AChildColliderOfABodyReportsItsOwnObjectAndTheBody) {
    SceneObject* shelf = scene().create("Shelf");
    shelf->tag = "rak";
    auto* rb = shelf->add<RigidBody>();
    rb->isKinematic = true;
    box("Frame", {0, 0, 3}, {1, 1, 1}, "Untagged", shelf);
    box("Surface", {0, 0, 6}, {1, 1, 1}, "rakProduk", shelf);
    auto hit = ray({0, 0, 0}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Frame");
    EXPECT_EQ(hit->rigidBody, rb);
    EXPECT_EQ(hit->bodyObject(), shelf);
    // Starts beyond the frame's back face at z 3.5, so the surface is the next box in line.
    hit = ray({0, 0, 4}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Surface");
    EXPECT_EQ(hit->bodyObject()->tag, "rak");
}

TEST_F(PhysicsRaycastTest, MovesByTransformAreSeenAtOnce) {
    SceneObject* crate = box("Crate", {0, 0, 3}, {1, 1, 1});
    crate->add<RigidBody>();
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}, 10), "Crate");
    crate->setPosition({10, 0, 3});
    EXPECT_EQ(hitName({0, 0, 0}, {0, 0, 1}, 10), "");
    EXPECT_EQ(hitName({10, 0, 0}, {0, 0, 1}, 10), "Crate");
    crate->get<BoxCollider>()->enabled = false;
    EXPECT_EQ(hitName({10, 0, 0}, {0, 0, 1}, 10), "");
    // Switched back on first, so that the next miss can only come from hiding the object.
    crate->get<BoxCollider>()->enabled = true;
    crate->setActive(false);
    EXPECT_EQ(hitName({10, 0, 0}, {0, 0, 1}, 10), "") << "hidden objects take no part";
}

} // namespace

// Boxes moved a little every step, as walkers' volumes and sliding parts
// are, and then left standing: the broadphase ends up holding them where
// they stopped, both a static box and a volume carried by a kinematic body.
TEST_F(PhysicsRaycastTest, BoxesSlidInSmallStepsAreHitWhereTheyStopped) {
    // The boxes lie on opposite sides of z 0, so one ray each way from the same x tests the static
    // box and the kinematic volume separately.
    SceneObject* door = box("Pintu", {0, 0, 3}, {1, 1, 1});
    SceneObject* walker = box("Pejalan", {0, 0, -3}, {1, 1, 1});
    walker->get<BoxCollider>()->isTrigger = true;
    walker->add<RigidBody>()->isKinematic = true;
    step(2);
    for (int i = 1; i <= 50; ++i) {
        door->setPosition({0.02f * i, 0, 3});
        walker->setPosition({0.02f * i, 0, -3});
        step(1);
        // Just inside the leading faces, wherever the boxes are now.
        ASSERT_EQ(hitName({0.02f * i + 0.49f, 0, 0}, {0, 0, 1}, 10), "Pintu") << "step " << i;
        ASSERT_EQ(hitName({0.02f * i + 0.49f, 0, 0}, {0, 0, -1}, 10), "Pejalan") << "step " << i;
    }
    step(10);   // standing still long enough to be taken for resting
    // After 50 steps of 0.02 both boxes are centred at x 1 and span 0.5 to 1.5. Rays at 1.49 are
    // just inside, 1.51 is just past the leading face, and 0.49 was covered at the start but is
    // now just behind the trailing one.
    EXPECT_EQ(hitName({1.49f, 0, 0}, {0, 0, 1}, 10), "Pintu");
    EXPECT_EQ(hitName({1.49f, 0, 0}, {0, 0, -1}, 10), "Pejalan");
    EXPECT_EQ(hitName({1.51f, 0, 0}, {0, 0, 1}, 10), "");
    EXPECT_EQ(hitName({0.49f, 0, 0}, {0, 0, 1}, 10), "") << "nor where they came from";
}
