// The character controller: walking, sliding along walls, steps, falling
// off an edge under the behaviour's own gravity, the on-ground test, zones.
#include <gtest/gtest.h>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/physics_world.hpp"
#include "tests/support/test_world.hpp"

using namespace eng;
using testing_support::EventLog;
using testing_support::TestWorld;

namespace {

/// Walks like the game's first-person controllers: a set walking velocity,
/// gravity only while in the air, vertical speed kept while on the ground.
struct Legs : BehaviourOf<Legs> {
    Vec3 walk{0, 0, 0};
    float gravity = 20;
    float vertical = 0;
    bool groundedBefore = false;
    // Looked up on the first frame rather than when added, so an object may get its controller
    // before or after its Legs.
    CharacterController* body = nullptr;
    void onFrame() override {
        if (!body) body = object()->get<CharacterController>();
        // The speed gathered in a fall is not cleared on landing. It keeps pressing the controller
        // down onto the floor, and the next fall starts from it rather than from zero.
        if (!body->isGrounded()) vertical -= gravity * time().deltaTime();
        // The controller takes a displacement, not a velocity, hence the product with the frame's
        // time: a walk of 3 along z covers 6 units in 2 seconds.
        body->move((walk + Vec3(0, vertical, 0)) * time().deltaTime());
    }
};

class PhysicsCharacterTest : public TestWorld {
protected:
    /// A player of height 2 standing with its feet at `feet`.
    Legs* player(Vec3 feet) {
        SceneObject* p = scene().create("Player");
        p->tag = "Player";
        // The object's position is the middle of the 2 unit tall body, so it stands 1 above the
        // feet. feetOf() takes the same 1 off again, and the two must change together.
        p->setPosition(feet + Vec3(0, 1, 0));
        p->add<CharacterController>();
        p->add<EventLog>();
        return p->add<Legs>();
    }
    SceneObject* floorAt(float top, Vec3 center = {0, 0, 0}, Vec3 size = {20, 1, 20}) {
        // The half unit assumes a box 1 thick and a centre at height 0. With another size.y or
        // center.y the surface would not lie at `top`.
        return box("Floor", center + Vec3(0, top - 0.5f, 0), size);
    }
    float feetOf(const Legs* legs) { return legs->object()->position().y - 1; }
};

TEST_F(PhysicsCharacterTest, WalksOnAFloorAndStandsOnIt) {
    floorAt(0);
    Legs* legs = player({0, 0.5f, 0});
    runSeconds(1);
    auto* cc = legs->object()->get<CharacterController>();
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(feetOf(legs), 0, 0.05f);
    legs->walk = {0, 0, 3};
    runSeconds(2);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(legs->object()->position().z, 6, 0.1f);
    EXPECT_NEAR(feetOf(legs), 0, 0.05f);
    EXPECT_NEAR(cc->velocity().z, 3, 0.05f);
}

TEST_F(PhysicsCharacterTest, SlidesAlongAWall) {
    floorAt(0);
    box("Wall", {0, 1, 3}, {20, 2, 1}, "tembok");   // its face at z = 2.5
    Legs* legs = player({0, 0, 0});
    // Walking diagonally, the player loses only the part of its motion that points into the wall:
    // z stops at 2.5 - 0.5 = 2, while x could reach 2 * 3 = 6 in the 3 seconds.
    legs->walk = {2, 0, 2};
    runSeconds(3);
    const Vec3 at = legs->object()->position();
    EXPECT_NEAR(at.z, 2.0f, 0.06f) << "stopped by the wall, radius 0.5 from its face";
    EXPECT_GT(at.x, 5.5f) << "kept moving along it";
    EXPECT_TRUE(legs->object()->get<CharacterController>()->collisionFlags() & CollidedSides);
}

TEST_F(PhysicsCharacterTest, ClimbsSmallStepsButNotHighOnes) {
    floorAt(0);
    box("Step", {0, 0.1f, 3}, {4, 0.2f, 2});    // 0.2 high
    box("Ledge", {6, 0.3f, 3}, {4, 0.6f, 2});   // 0.6 high
    // Both walk in one world, far enough apart that each meets only its own obstacle: the step
    // spans x from -2 to 2, the ledge from 4 to 8.
    Legs* low = player({0, 0, 0});
    Legs* high = player({6, 0, 0});
    low->walk = high->walk = {0, 0, 2};
    runSeconds(2);
    EXPECT_NEAR(feetOf(low), 0.2f, 0.05f);
    EXPECT_GT(low->object()->position().z, 3.5f);
    EXPECT_NEAR(feetOf(high), 0, 0.05f);
    // The ledge's front face is at z = 3 - 1 = 2, and the radius of 0.5 keeps the player's middle
    // at 1.5.
    EXPECT_NEAR(high->object()->position().z, 1.5f, 0.06f);
}

TEST_F(PhysicsCharacterTest, WalksUpARampTiltedAgainstTheUpright) {
    // Boxes tilted off the vertical are met by Bullet's own casts, upright
    // ones by the exact formulas: the walk crosses from one to the other.
    floorAt(0);
    SceneObject* ramp = box("Ramp", {0, 0, 4}, {3, 1, 6});
    ramp->setEulerAngles({-15, 0, 0});   // rising towards +z
    Legs* legs = player({0, 0, 0});
    legs->walk = {0, 0, 2};
    float highest = 0;
    // At 0.02 s a step this is 2.4 seconds, or up to 4.8 units of walking. The ramp's top comes
    // out of the floor near z = 2.1 and is about 0.73 high at z = 4.8, so the walk ends on the
    // slope, before the ramp's upper end.
    for (int i = 0; i < 120; ++i) {
        step();
        highest = std::max(highest, feetOf(legs));
    }
    EXPECT_GT(legs->object()->position().z, 3.5f);
    EXPECT_GT(highest, 0.6f) << "climbed the slope";
    EXPECT_TRUE(legs->object()->get<CharacterController>()->isGrounded());
}

TEST_F(PhysicsCharacterTest, IsPushedOutOfABoxMovedIntoIt) {
    floorAt(0);
    Legs* legs = player({0, 0, 0});
    runSeconds(0.5);
    // A crate set down half into the player's side.
    box("Crate", {0.7f, 0.5f, 0}, {1, 1, 1});
    // The walking velocity is zero, so any sideways move in this single step comes from the push
    // alone. The player's side reached x = 0.5 and the crate's face is at 0.2, an overlap of 0.3.
    step();
    EXPECT_NEAR(legs->object()->position().x, 0.2f - 0.5f, 0.03f) << "its face at x = 0.2, a radius away";
    EXPECT_NEAR(feetOf(legs), 0, 0.05f);
}

TEST_F(PhysicsCharacterTest, FallsOffAnEdgeUnderItsOwnGravityAndLands) {
    floorAt(0, {0, 0, 0}, {4, 1, 4});   // a platform ending at z = 2
    floorAt(-3, {0, 0, 0}, {40, 1, 40})->name = "Ground";
    Legs* legs = player({0, 0, 0});
    auto* cc = legs->object()->get<CharacterController>();
    runSeconds(0.5);
    ASSERT_TRUE(cc->isGrounded());
    legs->walk = {0, 0, 3};
    bool leftTheGround = false;
    float lowestWhileFalling = 1e9f;
    for (int i = 0; i < 100; ++i) {
        step();
        // Samples count only from z = 2.5 on, a radius beyond the platform's edge at 2, where no
        // part of the player is above the platform any more.
        if (!cc->isGrounded() && legs->object()->position().z > 2.5f) {
            leftTheGround = true;
            lowestWhileFalling = std::min(lowestWhileFalling, feetOf(legs));
        }
    }
    EXPECT_TRUE(leftTheGround);
    EXPECT_LT(lowestWhileFalling, -0.5f);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(feetOf(legs), -3, 0.05f);
}

TEST_F(PhysicsCharacterTest, JumpLeavesTheGroundAndCeilingsStopIt) {
    floorAt(0);
    box("Ceiling", {0, 3.5f, 0}, {4, 1, 4});   // its underside at 3
    Legs* legs = player({0, 0, 0});
    runSeconds(0.5);
    auto* cc = legs->object()->get<CharacterController>();
    // The head starts 1 unit below the ceiling. Under a gravity of 20 a speed of 8 would rise 8 *
    // 8 / 40 = 1.6 units, so the jump must hit it. Legs does not clear the speed at the hit;
    // gravity alone wears it down.
    legs->vertical = 8;
    uint32_t seen = 0;
    // Twenty steps are 0.4 seconds, the time gravity needs to use up the speed of 8. The flags are
    // gathered over all of them because the touch need not show in the last.
    for (int i = 0; i < 20; ++i) {
        step();
        seen |= cc->collisionFlags();
    }
    EXPECT_TRUE(seen & CollidedAbove);
    runSeconds(2);
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(feetOf(legs), 0, 0.05f);
}

TEST_F(PhysicsCharacterTest, WalksIntoAndOutOfZonesThroughTriggers) {
    floorAt(0);
    SceneObject* z = box("PcZone", {0, 1, 3}, {2, 2, 2}, "pc");
    z->get<BoxCollider>()->isTrigger = true;
    auto* zoneLog = z->add<EventLog>();
    Legs* legs = player({0, 0, 0});
    legs->walk = {0, 0, 3};
    // Nine units of walking carry the player right through the zone, which spans z from 2 to 4, so
    // both the enter and the leave fall within the run.
    runSeconds(3);
    EXPECT_GT(legs->object()->position().z, 8) << "triggers do not block";
    EXPECT_EQ(legs->object()->get<EventLog>()->changes(), (std::vector<std::string>{"enter:PcZone", "leave:PcZone"}));
    EXPECT_EQ(zoneLog->changes(), (std::vector<std::string>{"enter:Player", "leave:Player"}));
}

TEST_F(PhysicsCharacterTest, CollidersCarriedByThePlayerMeetStaticTriggers) {
    floorAt(0);
    SceneObject* dirt = box("Dirt", {0, 0.5f, 3}, {1, 1, 1});
    dirt->get<BoxCollider>()->isTrigger = true;
    auto* dirtLog = dirt->add<EventLog>();
    Legs* legs = player({0, 0, 0});
    // As a child of the player the broom moves along with it, reaching ahead to z = 1.3, while the
    // player's own front is at 0.5.
    SceneObject* broom = box("Broom", {0, 0.5f, 0.8f}, {0.2f, 0.2f, 1}, "pel", legs->object());
    broom->get<BoxCollider>()->isTrigger = true;
    legs->walk = {0, 0, 2};
    // The dirt spans z from 2.5 to 3.5. The broom reaches it after 1.2 units and the player after
    // 2, which gives the order expected below. After 3 units the broom's rear end is at 3.3, still
    // inside, so no leave is due yet.
    runSeconds(1.5);
    EXPECT_EQ(dirtLog->changes(), (std::vector<std::string>{"enter:Broom", "enter:Player"}));
}

} // namespace
