// Rigid bodies: pushes in each mode, constraints, kinematic and gravity
// switches, moves by transform, sleep and wake, copies and compounds.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/physics_world.hpp"
#include "tests/support/test_world.hpp"

using namespace eng;
using testing_support::TestWorld;

namespace {

class PhysicsBodyTest : public TestWorld {
protected:
    /// A 1x1x1 body of mass 2 floating without gravity.
    RigidBody* floating(Vec3 at = {0, 5, 0}) {
        auto* rb = box("Body", at)->add<RigidBody>();
        rb->mass = 2;
        rb->useGravity = false;
        rb->angularDrag = 0;
        return rb;
    }
    SceneObject* floor() { return box("Floor", {0, -0.5f, 0}, {40, 1, 40}, "lantai"); }
};

TEST_F(PhysicsBodyTest, EachForceModeChangesVelocityByItsRule) {
    // A push of 10 along x on a body of mass 2, over one 0.02 s step.
    struct Case { ForceMode mode; float speedAfter; };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2 * 0.02f},       // acts for one step only
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        restart();
        RigidBody* rb = floating();
        step();
        rb->addForce({10, 0, 0}, c.mode);
        EXPECT_EQ(rb->velocity().x, 0) << "applied at the next step";
        step();
        EXPECT_NEAR(rb->velocity().x, c.speedAfter, 1e-4f) << static_cast<int>(c.mode);
        step(3);
        EXPECT_NEAR(rb->velocity().x, c.speedAfter, 1e-4f) << "no repeat: " << static_cast<int>(c.mode);
    }
}

TEST_F(PhysicsBodyTest, VelocityWritesAndTheObjectFollows) {
    RigidBody* rb = floating();
    rb->setVelocity({0, 0, 3});
    EXPECT_EQ(rb->velocity(), Vec3(0, 0, 3));
    runSeconds(1);
    EXPECT_NEAR(rb->object()->position().z, 3, 0.05f);
    rb->setAngularVelocity({0, 1, 0});
    step();
    EXPECT_NEAR(rb->angularVelocity().y, 1, 1e-3f);
}

TEST_F(PhysicsBodyTest, ConstraintsFreezeAxesUntilCleared) {
    RigidBody* rb = floating();
    rb->constraints = RigidBody::FreezePositionX | RigidBody::FreezeRotation;
    rb->addForce({5, 5, 0}, ForceMode::VelocityChange);
    rb->addTorque({0, 0, 3}, ForceMode::VelocityChange);
    runSeconds(1);
    SceneObject* obj = rb->object();
    EXPECT_NEAR(obj->position().x, 0, 1e-4f);
    EXPECT_NEAR(obj->position().y, 10, 0.1f);
    EXPECT_NEAR(glm::angle(obj->rotation()), 0, 1e-4f);
    rb->clearConstraints();
    rb->addForce({5, 0, 0}, ForceMode::VelocityChange);
    runSeconds(1);
    EXPECT_NEAR(obj->position().x, 5, 0.1f);
}

TEST_F(PhysicsBodyTest, GravityAndKinematicSwitches) {
    floor();
    auto* rb = box("Box", {0, 5, 0})->add<RigidBody>();
    rb->useGravity = false;
    runSeconds(1);
    EXPECT_NEAR(rb->object()->position().y, 5, 1e-4f) << "no gravity: floats";
    rb->isKinematic = true;
    rb->useGravity = true;
    runSeconds(1);
    EXPECT_NEAR(rb->object()->position().y, 5, 1e-4f) << "kinematic: stays where its transform says";
    rb->object()->setPosition({2, 4, 0});
    step();
    EXPECT_EQ(rb->object()->position(), Vec3(2, 4, 0));
    rb->isKinematic = false;
    runSeconds(2);
    EXPECT_NEAR(rb->object()->position().y, 0.5f, 0.02f) << "dynamic again: falls to the floor";
    EXPECT_NEAR(rb->object()->position().x, 2, 0.01f);
}

TEST_F(PhysicsBodyTest, AKinematicBodyMovedByItsTransformHasTheSpeedOfItsMove) {
    // Euler degrees added and units moved per 0.02 s step, from a heading
    // of 30 degrees: turning about the vertical (as walkers do), tipping
    // about the body's own x axis (in the world, turned by the heading),
    // standing still.
    struct Case { Vec3 turnPerStep, movePerStep, angularSpeed, speed; };
    const float rad = 3.14159265f / 180, tip = 1.2f * rad / 0.02f;
    const Case cases[] = {
        {{0, 1.2f, 0}, {0.04f, 0, 0}, {0, 1.2f * rad / 0.02f, 0}, {2, 0, 0}},
        {{0, -0.6f, 0}, {0, 0, 0}, {0, -0.6f * rad / 0.02f, 0}, {0, 0, 0}},
        {{1.2f, 0, 0}, {0, 0.02f, 0}, {tip * std::cos(30 * rad), 0, -tip * std::sin(30 * rad)}, {0, 1, 0}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        restart();
        SceneObject* turner = box("Turner", {0, 2, 0});
        auto* rb = turner->add<RigidBody>();
        rb->isKinematic = true;
        turner->setEulerAngles({0, 30, 0});
        step();
        for (int i = 0; i < 5; ++i) {
            turner->setEulerAngles(turner->eulerAngles() + c.turnPerStep);
            turner->setPosition(turner->position() + c.movePerStep);
            step();
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(rb->angularVelocity()[axis], c.angularSpeed[axis], 0.02f) << axis;
            EXPECT_NEAR(rb->velocity()[axis], c.speed[axis], 1e-3f) << axis;
        }
    }
}

TEST_F(PhysicsBodyTest, SettingThePositionTeleportsTheBodyAndWakesWhatRestedOnIt) {
    floor();
    SceneObject* table = box("Table", {0, 0.5f, 0});
    table->add<RigidBody>()->isKinematic = true;
    SceneObject* cup = box("Cup", {0, 1.3f, 0}, {0.5f, 0.5f, 0.5f});
    auto* cupBody = cup->add<RigidBody>();
    runSeconds(6);   // the table sleeps after 2 s of rest, the cup 2 s after that
    ASSERT_TRUE(cupBody->isSleeping());
    ASSERT_NEAR(cup->position().y, 1.25f, 0.02f);
    table->setPosition({10, 0.5f, 0});
    runSeconds(2);
    EXPECT_NEAR(cup->position().y, 0.25f, 0.02f) << "the cup woke and fell to the floor";
    EXPECT_NEAR(cup->position().x, 0, 0.05f);

    cup->setPosition({-5, 3, 0});
    step();
    EXPECT_NEAR(cup->position().x, -5, 1e-3f);
    EXPECT_LT(cup->position().y, 3);
}

TEST_F(PhysicsBodyTest, AKinematicBodyDrivenByItsTransformPushesWhatItMeets) {
    floor();
    SceneObject* pusher = box("Pusher", {-3, 0.5f, 0});
    pusher->add<RigidBody>()->isKinematic = true;
    SceneObject* crate = box("Crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
    crate->add<RigidBody>();
    for (int i = 0; i < 100; ++i) {   // 2 units a second for 2 seconds
        pusher->setPosition(pusher->position() + Vec3(0.04f, 0, 0));
        step();
    }
    EXPECT_GT(crate->position().x, 1.5f) << "pushed ahead of the pusher's face at x = 1.5";
    EXPECT_NEAR(crate->position().y, 0.25f, 0.05f);
}

TEST_F(PhysicsBodyTest, AKinematicBodyTurningAsItMovesStrikesWithItsTurningSpeed) {
    // A long bar rising at 1 unit a second (too fast to fall asleep) while it
    // turns at 3 radians a second sweeps its end, 1.75 from its middle,
    // through a crate at over 5 units a second: the crate leaves at about
    // that speed, which the bar's rise alone would not give it.
    floor();
    SceneObject* bar = box("Bar", {0, 0.5f, 0}, {4, 2, 0.2f});
    bar->add<RigidBody>()->isKinematic = true;
    SceneObject* crate = box("Crate", {1.75f, 0.25f, 0.6f}, {0.5f, 0.5f, 0.5f});
    auto* crateBody = crate->add<RigidBody>();
    float fastest = 0;
    for (int i = 0; i < 15; ++i) {
        bar->setEulerAngles(bar->eulerAngles() + Vec3(0, -3.0f * 0.02f * 180 / 3.14159265f, 0));
        bar->setPosition(bar->position() + Vec3(0, 0.02f, 0));
        step();
        fastest = std::max(fastest, glm::length(crateBody->velocity()));
    }
    EXPECT_GT(fastest, 3.0f);
    EXPECT_GT(crate->position().z, 0.9f) << "swept ahead of the bar";
}

TEST_F(PhysicsBodyTest, DisablingTheColliderUnderASleepingBodyWakesIt) {
    SceneObject* shelf = box("Shelf", {0, 0, 0}, {2, 0.2f, 2});
    SceneObject* crate = box("Crate", {0, 0.4f, 0}, {0.5f, 0.5f, 0.5f});
    auto* rb = crate->add<RigidBody>();
    floor()->setPosition({0, -3, 0});
    runSeconds(4);
    ASSERT_TRUE(rb->isSleeping());
    shelf->get<BoxCollider>()->enabled = false;
    runSeconds(2);
    EXPECT_NEAR(crate->position().y, -2.25f, 0.05f);
}

TEST_F(PhysicsBodyTest, ChildCollidersMakeOneBody) {
    floor();
    // A body whose only collider is a child hanging 1 unit below it.
    SceneObject* lamp = scene().create("Lamp");
    lamp->setPosition({0, 4, 0});
    lamp->add<RigidBody>();
    box("Shade", {0, 3, 0}, {1, 0.5f, 1}, "Untagged", lamp);
    runSeconds(3);
    EXPECT_NEAR(lamp->position().y, 1.25f, 0.03f) << "rests on its child's box";
    EXPECT_NEAR(lamp->findChild("Shade")->position().y, 0.25f, 0.03f);
}

TEST_F(PhysicsBodyTest, CopiesHaveTheirOwnBodies) {
    floor();
    SceneObject* product = scene().createTemplate("Product");
    product->add<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    product->add<RigidBody>()->mass = 3;
    SceneObject* a = scene().instantiate(*product, {0, 2, 0}, Quat(1, 0, 0, 0));
    SceneObject* b = scene().instantiate(*product, {3, 4, 0}, Quat(1, 0, 0, 0));
    SceneObject* c = scene().instantiate(*b, {-3, 6, 0}, Quat(1, 0, 0, 0));   // a copy of a live object
    step(10);
    scene().destroy(a);
    runSeconds(3);
    EXPECT_NEAR(b->position().y, 0.25f, 0.02f);
    EXPECT_NEAR(c->position().y, 0.25f, 0.02f);
    EXPECT_NEAR(c->position().x, -3, 0.02f);
    EXPECT_EQ(c->get<RigidBody>()->mass, 3);
    EXPECT_EQ(product->position(), Vec3(0)) << "the template never moves";
}

TEST_F(PhysicsBodyTest, HiddenCollidersTakeNoPart) {
    SceneObject* f = floor();
    f->setActive(false);
    SceneObject* crate = box("Crate", {0, 1, 0});
    crate->add<RigidBody>();
    runSeconds(1);
    EXPECT_LT(crate->position().y, -1) << "fell through the hidden floor";
    crate->setActive(false);
    const Vec3 at = crate->position();
    runSeconds(1);
    EXPECT_EQ(crate->position(), at) << "a hidden body does not move";
}

} // namespace
