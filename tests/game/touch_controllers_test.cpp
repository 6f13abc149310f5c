// The touch camera controller (finger roles by screen half, dead zone, look,
// walk, the third-person pole) and the rigid-body mover.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "game/player/PlayerController.hpp"
#include "game/player/PlayerMovement.hpp"
#include "tests/support/test_world.hpp"

namespace {

using eng::TouchPhase;
using game::PlayerControlMode;
using game::PlayerController;
using game::PlayerMovement;

// The delta comes last here, unlike in the braces, so that landing and lifting fingers can leave
// it out.
eng::Touch touch(int id, eng::Vec2 at, TouchPhase phase, eng::Vec2 delta = {0, 0}) { return {id, at, delta, phase}; }

// Each test builds the rig, feeds touches and steps frames, then reads the controller's fields and
// the transforms it drives. The body carries the turn to the sides; the eye or the pole below it
// carries the pitch. The rig's settings are starting values, and the first frame rewrites some of
// them from the screen and the scene.
class TouchControllerTest : public testing_support::TestWorld {
protected:
    /// A body on a floor with eye camera, pole and third-person camera, on a 1280 x 720 screen.
    PlayerController& rig(PlayerControlMode mode, float poleTilt = 0) {
        // The box is 1 high and centred at -0.5, so its top lies at height 0.
        box("Floor", {0, -0.5f, 0}, {100, 1, 100});
        body = scene().create("Player");
        body->setPosition({0, 1.05f, 0});
        auto* capsule = body->add<eng::CharacterController>();
        eye = scene().create("Eye", body);
        eye->setLocalPosition({0, 0.7f, 0});
        pole = scene().create("Pole", body);
        pole->setLocalPosition({0, 0.7f, 0});
        pole->setLocalEulerAngles({poleTilt, 0, 0});
        third = scene().create("Third", pole);
        third->setLocalPosition({0, 0, -4});
        model = scene().create("Model", body);
        return *body->addWired<PlayerController>([&](PlayerController& c) {
            c.mode = mode;
            c.characterController = capsule;
            c.fpCameraTransform = eye;
            c.cameraPole = pole;
            c.tpCameraTransform = third;
            c.graphics = model;
            c.cameraSensitivity = 10;
            c.moveSpeed = 5;
            // A divisor of the screen height until the first frame, a squared radius in pixels
            // afterwards. On the 720 high screen 20 becomes 36 pixels, held as 1296, so assigning
            // a divisor later would be read as a far smaller zone.
            c.moveInputDeadZone = 20;
            c.cameraObstacleLayers = ~0u;
        });
    }
    void feed(std::vector<eng::Touch> t) { scene().input().setTouches(std::move(t)); }

    eng::SceneObject *body = nullptr, *eye = nullptr, *pole = nullptr, *third = nullptr, *model = nullptr;
};

TEST(TouchDeadZone, ADivisorOfTheScreenHeightBecomesASquaredRadius) {
    // 1080 / 20 is 54 and 54 squared is 2916; 720 / 10 is 72, squared 5184. A zero or negative
    // divisor gives no dead zone rather than a division by zero or a zone from a negative number.
    struct Case { float height, divisor, squared; };
    for (Case c : {Case{1080, 20, 2916}, Case{720, 10, 5184}, Case{1080, 0, 0}, Case{1080, -4, 0}})
        EXPECT_FLOAT_EQ(PlayerController::deadZoneSquared(c.height, c.divisor), c.squared) << c.height << " / " << c.divisor;
}

TEST_F(TouchControllerTest, FirstFrameTakesTheScreenAndFingersGetTheirRolesByHalf) {
    // The size is set before the first frame, which is when the controller reads it. The odd width
    // shows the rounding: half of 1281 is taken as 640, not 640.5.
    scene().input().setScreenSize({1281, 1080});
    auto& c = rig(PlayerControlMode::FirstPerson);
    step();
    EXPECT_EQ(c.halfScreenWidth, 640);
    EXPECT_FLOAT_EQ(c.moveInputDeadZone, 2916);
    EXPECT_EQ(c.leftFingerId, -1);
    EXPECT_EQ(c.rightFingerId, -1);

    // On the middle line: nobody. Left: the walk finger; a second left one is neither,
    // even once it moves over to the right half. Right: the look finger.
    feed({touch(0, {640, 100}, TouchPhase::Began), touch(1, {100, 100}, TouchPhase::Began),
          touch(2, {200, 100}, TouchPhase::Began), touch(3, {900, 100}, TouchPhase::Began)});
    step();
    EXPECT_EQ(c.leftFingerId, 1);
    EXPECT_EQ(c.rightFingerId, 3);
    EXPECT_EQ(c.moveTouchStartPosition, eng::Vec2(100, 100));
    // Finger 2 crosses to the right with a large delta in the very frame the look finger lifts,
    // and still does not inherit the free role: roles are given on landing only. Finger 1 is
    // missing from this feed and the next, yet keeps its role.
    feed({touch(2, {1000, 100}, TouchPhase::Moved, {800, 0}), touch(3, {900, 100}, TouchPhase::Ended)});
    step();
    EXPECT_EQ(c.rightFingerId, -1);
    feed({touch(2, {1000, 100}, TouchPhase::Ended), touch(4, {1000, 300}, TouchPhase::Began)});
    step();
    EXPECT_EQ(c.leftFingerId, 1);
    EXPECT_EQ(c.rightFingerId, 4) << "a finger that was neither leaves no role behind";
}

TEST_F(TouchControllerTest, TheLookFingerTurnsThePlayerAndPitchesTheEyeWithinLimits) {
    auto& c = rig(PlayerControlMode::FirstPerson);
    step();
    c.lookInput = {7, 7};   // the previous value stays for the frame the finger lands
    feed({touch(0, {900, 300}, TouchPhase::Began)});
    step();
    EXPECT_EQ(c.lookInput, eng::Vec2(7, 7));
    // 50 pixels right and 30 down in a 0.02 s frame at sensitivity 10: 10 and -6 degrees.
    feed({touch(0, {950, 270}, TouchPhase::Moved, {50, -30})});
    step();
    // 50 x 10 x 0.02 gives 10, and -30 x 10 x 0.02 gives -6. The yaw adds up, 7 + 10 = 17. The
    // pitch subtracts, 0 - 7 + 6 = -1, which the eye's angle reports as 359.
    EXPECT_NEAR(c.lookInput.x, 10, 1e-4);
    EXPECT_NEAR(c.cameraPitch, -1, 1e-3);   // 7 up on landing, then 6 down
    EXPECT_NEAR(body->localEulerAngles().y, 17, 1e-3);
    EXPECT_NEAR(eye->localEulerAngles().x, 359, 1e-3);
    step();   // resting: no more turn
    EXPECT_EQ(c.lookInput, eng::Vec2(0, 0));
    EXPECT_NEAR(body->localEulerAngles().y, 17, 1e-3);
    // -2000 pixels make -400 degrees, so the pitch would go from -1 to 399. It has to stop at 90;
    // wrapping would give 39 instead.
    feed({touch(0, {950, 0}, TouchPhase::Moved, {0, -2000})});
    step();
    EXPECT_FLOAT_EQ(c.cameraPitch, 90);
    feed({touch(0, {950, 700}, TouchPhase::Moved, {0, 5000})});
    step();
    EXPECT_FLOAT_EQ(c.cameraPitch, -90);
}

TEST_F(TouchControllerTest, TheWalkFingerMovesBeyondTheDeadZoneOnly) {
    auto& c = rig(PlayerControlMode::FirstPerson);
    step(5);
    const eng::Vec3 start = body->position();
    // Dead zone: 720 / 20 = 36 pixels.
    feed({touch(0, {200, 200}, TouchPhase::Began)});
    step();
    // 30 pixels from the landing point is inside the 36, so ten frames with the finger down must
    // not move the body.
    feed({touch(0, {200, 230}, TouchPhase::Moved, {0, 30})});
    step(10);
    EXPECT_FALSE(c.isMoving);
    EXPECT_NEAR(glm::distance(body->position(), start), 0, 1e-3);
    // The model is turned away first; otherwise the check that it faces the walk would pass
    // without any turning.
    model->setLocalEulerAngles({0, 40, 0});
    feed({touch(0, {200, 300}, TouchPhase::Moved, {0, 70})});
    step(50);   // one second forward at 5 per second
    EXPECT_TRUE(c.isMoving);
    EXPECT_NEAR(body->position().z - start.z, 5, 0.05);
    EXPECT_NEAR(model->localEulerAngles().y, 0, 1e-3) << "the model faces the walk";
    // The reset works at once, with no frame and no lifted finger: walking stops and the walk role
    // is free again.
    c.ResetInput();
    EXPECT_FALSE(c.isMoving);
    EXPECT_EQ(c.leftFingerId, -1);
}

TEST_F(TouchControllerTest, ThirdPersonTakesThePolePitchAndThePoleShortensAtAWall) {
    auto& c = rig(PlayerControlMode::ThirdPerson, 300);   // tilted upwards
    step();
    // The starting pitch is the pole's own angle as reported, 300 and not -60. That is why the
    // first look, even with no movement, clamps it to 90 and not to a value below zero.
    EXPECT_NEAR(c.cameraPitch, 300, 1e-3);
    EXPECT_FLOAT_EQ(c.maxCameraDistance, -4);
    feed({touch(0, {900, 300}, TouchPhase::Began)});
    step();
    EXPECT_FLOAT_EQ(c.cameraPitch, 90) << "the first look clamps the tilted pole";
    step(2);
    EXPECT_NEAR(third->localPosition().z, -4, 1e-4) << "nothing in the way: the full pole";

    // Level the pole again and put a wall 2.5 behind the body.
    c.cameraPitch = 0;
    // Pitch and pole angle are levelled together, and the reset lets go of the look finger so that
    // no further look turns the pole again.
    pole->setLocalEulerAngles({0, 0, 0});
    c.ResetInput();
    // The wall is 0.2 thick around z = -2.5, so its near face is at -2.4, where the camera has to
    // stop. It spans heights -0.75 to 4.25 and so crosses the pole at about 1.75.
    box("Wall", {0, 1.75f, -2.5f}, {10, 5, 0.2f});
    step(2);
    EXPECT_NEAR(third->position().z, -2.4f, 1e-3);
}

TEST_F(TouchControllerTest, OneInstanceAndItExpiresWithItsObject) {
    auto& first = rig(PlayerControlMode::FirstPerson);
    EXPECT_EQ(PlayerController::instance.get(), &first);
    eng::Ref<eng::SceneObject> other = scene().create("Other");
    other->add<PlayerController>();
    step();
    EXPECT_FALSE(other) << "a second controller removes its own object";
    EXPECT_EQ(PlayerController::instance.get(), &first);
    scene().destroy(body);
    step();
    EXPECT_FALSE(PlayerController::instance) << "a dead controller is no instance";
}

class MoverTest : public testing_support::TestWorld {
protected:
    PlayerMovement& mover() {
        // Physics step and frame have the same length, so each frame brings one physics step and
        // the smoothing can be counted in frames.
        scene().time().setFixedDeltaTime(PlayerMovement::kPhysicsStep);
        box("Floor", {0, -0.5f, 0}, {100, 1, 100});
        body = box("Body", {0, 1.0f, 0}, {0.9f, 2, 0.9f});
        auto* rb = body->add<eng::RigidBody>();
        rb->constraints = eng::RigidBody::FreezeRotation;
        pivot = scene().create("Pivot", body);
        cam = scene().create("Cam", pivot);
        mesh = scene().create("Mesh", body);
        return *body->addWired<PlayerMovement>([&](PlayerMovement& m) {
            m.cameraTarget = pivot;
            m.CameraAlok = cam;
            m.PlayerMesh = mesh;
        });
    }
    void frame() { scene().frame(PlayerMovement::kPhysicsStep); }
    eng::SceneObject *body = nullptr, *pivot = nullptr, *cam = nullptr, *mesh = nullptr;
};

TEST_F(MoverTest, LooksWithTheTouchAxesAndWalksSmoothly) {
    auto& m = mover();
    frame();
    EXPECT_FALSE(mesh->activeSelf());
    for (int i = 0; i < 60; ++i) frame();   // settle on the floor
    auto& in = scene().input();
    // The look factor is 4: 22.5 gives 90 degrees and 100 gives 400, wrapped to 40. The camera is
    // tilted by the negative of that, hence 320. The axes go back to 0 after one frame, or the
    // view would turn on.
    in.setAxisOverride("X", 22.5f);    // 90 degrees of yaw
    in.setAxisOverride("Y", 100);      // far past straight up
    frame();
    in.setAxisOverride("X", 0);
    in.setAxisOverride("Y", 0);
    EXPECT_FLOAT_EQ(m._mouseLookX, 90);
    EXPECT_FLOAT_EQ(m._mouseLookY, 40) << "400 degrees wrap to 40";
    EXPECT_NEAR(pivot->localEulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(cam->localEulerAngles().x, 320, 1e-3);

    // Forward now points along +x: the wanted velocity turns with the pivot.
    in.setAxisOverride("Vertical", 1);
    frame();
    EXPECT_NEAR(m._targetMovement.x, 5, 1e-4);
    EXPECT_NEAR(m._targetMovement.z, 0, 1e-4);
    frame();   // the physics step comes first in a frame: it sees the new target next frame
    // Each physics step closes a twelfth of the gap to the target: from 0 to 5 the first step
    // gives 5 / 12, about 0.417. On release the first step leaves 11 / 12 of 5, about 4.58.
    EXPECT_NEAR(m._movement.x, 5.0f / 12, 1e-4) << "a twelfth of the way in one step";
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_NEAR(PlayerMovement::horizontalSpeed(*m._rigidbody), 5, 0.05);
    in.setAxisOverride("Vertical", 0);
    frame();
    frame();
    EXPECT_NEAR(m._movement.x, 5.0f * 11 / 12, 0.01) << "it stops as smoothly";
}

TEST_F(MoverTest, OneJumpPerLanding) {
    auto& m = mover();
    for (int i = 0; i < 60; ++i) frame();
    auto& in = scene().input();
    const float ground = body->position().y;
    in.setHeld(eng::Key::Space, true);
    frame();
    in.setHeld(eng::Key::Space, false);
    frame();
    EXPECT_TRUE(m._jumping);
    EXPECT_GT(m._rigidbody->velocity().y, 5);
    for (int i = 0; i < 10; ++i) frame();
    in.setHeld(eng::Key::Space, true);   // again, in the air
    frame();
    in.setHeld(eng::Key::Space, false);
    // The key pressed in the air must not be kept as a pending jump, which would otherwise go off
    // on landing.
    EXPECT_FALSE(m._jumpThisFrame);
    float highest = 0;
    for (int i = 0; i < 120; ++i) {
        frame();
        highest = std::max(highest, body->position().y - ground);
    }
    // A launch at speed 6 rises 36 / 19.62, about 1.83; a second push in the air would carry the
    // body beyond the 0.25 of slack.
    EXPECT_NEAR(highest, 36.0f / (2 * 9.81f), 0.25f) << "one jump's height, not two";
    EXPECT_FALSE(m._jumping) << "landing ends the jump";
}

TEST(MoverMaths, AngleFromAboveWrapsIntoOneTurn) {
    constexpr float pi = std::numbers::pi_v<float>;
    struct Case { eng::Vec3 a, b; float angle; };
    // The sign tells the direction: +z to +x is a positive quarter turn, the way back a negative
    // one. The third pair lies on both sides of -x, where an angle taken as atan2(z, x) jumps by a
    // full turn, and must still give the small 0.002. An exact half turn comes out as +pi.
    for (Case c : {Case{{0, 0, 1}, {1, 0, 0}, pi / 2}, Case{{1, 0, 0}, {0, 0, 1}, -pi / 2},
                   Case{{-1, 0, -0.001f}, {-1, 0, 0.001f}, 0.002f}, Case{{-1, 0, 0}, {1, 0, 0}, pi}})
        EXPECT_NEAR(PlayerMovement::angleFromAbove(c.a, c.b), c.angle, 1e-3);
}

} // namespace
