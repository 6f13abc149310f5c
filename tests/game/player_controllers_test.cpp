// The first-person controllers: walking and running speeds, gravity and
// jumps, the look clamp and turn, the cursor, and the sensitivity slider.
#include <gtest/gtest.h>

#include "engine/joystick.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/Player.hpp"
#include "game/player/Player2.hpp"
#include "game/player/sensivitasSystem.hpp"
#include "tests/game/player_world.hpp"

using namespace game;
using testing_support::PlayerWorld;
using testing_support::sameRotation;

namespace {

// Drives each controller on a bare body and compares what it did with plain arithmetic on speed,
// gravity and degrees. A test makes ground and a body, lets it settle where standing matters,
// feeds keys, mouse or axes, and steps frames of 0.02 s unless it picks its own length. Tests that
// compare several set-ups call restart() and build the world again for each, so no key, speed or
// position carries over.
struct ControllerTest : PlayerWorld {
    /// A bare body: capsule, camera child, and controller C; centre at `at`.
    template <class C>
    C* body(eng::Vec3 at = {0, 1, 0}) {
        // The capsule is added before the controller and the camera is handed over right after, so
        // both are there by the controller's first frame.
        eng::SceneObject* b = scene().create("Body");
        b->setLocalPosition(at);
        b->add<eng::CharacterController>();
        eng::SceneObject* cam = scene().create("Camera", b);
        cam->setLocalPosition({0, 0.7f, 0});
        C* c = b->add<C>();
        c->playerCamera = cam->add<eng::Camera>();
        return c;
    }
    /// Lets the body settle on the ground.
    void settle() { step(20); }
    // Leaves height out, so falling or jumping does not count as walking.
    float horizontalDistance(eng::Vec3 a, eng::Vec3 b) { return glm::length(eng::Vec2(a.x - b.x, a.z - b.z)); }
};

// Starts high enough to stay in the air: 25 frames are 0.5 s, and under 20 down that is a fall of
// about 2.5 from a height of 6. Every kind of input is given meanwhile, so movement other than the
// fall would come from ignoring canMove.
TEST_F(ControllerTest, WithCanMoveFalseTheBodyFallsButNeitherWalksNorTurns) {
    ground();
    Player* p = body<Player>({0, 6, 10});   // in the air, beside nothing
    p->canMove = false;
    hold(eng::Key::W);
    hold(eng::Key::LeftShift);
    hold(eng::Key::Space);
    const eng::Vec3 start = p->object()->position();
    for (int i = 0; i < 25; ++i) {
        scene().input().addMouseMotion(30, 30);
        step();
    }
    const eng::Vec3 now = p->object()->position();
    EXPECT_LT(now.y, start.y - 1.0f) << "gravity still pulls";
    EXPECT_NEAR(horizontalDistance(now, start), 0, 1e-3f);
    EXPECT_TRUE(sameRotation(p->object()->rotation(), eng::Quat(1, 0, 0, 0)));
    EXPECT_TRUE(sameRotation(p->playerCamera->object()->localRotation(), eng::Quat(1, 0, 0, 0)));
}

// Moving the mouse up gives a negative pitch, hence -45 for the positive motion. The second round
// starts at that limit and has to cross the full 90 degrees to the other one. Pitch belongs to the
// camera child; the body's up vector must stay vertical.
TEST_F(ControllerTest, LookingUpOrDownStopsAt45DegreesAndTheBodyNeverTilts) {
    ground();
    Player* p = body<Player>();
    settle();
    for (float mouseY : {40.0f, -80.0f}) {   // far up, then far down
        for (int i = 0; i < 5; ++i) {
            scene().input().addMouseMotion(0, mouseY);
            step();
        }
        const float expected = mouseY > 0 ? -45.0f : 45.0f;
        EXPECT_TRUE(sameRotation(p->playerCamera->object()->localRotation(), eng::quatFromEuler({expected, 0, 0})))
            << "mouse " << mouseY;
        EXPECT_NEAR(glm::dot(p->object()->up(), eng::Vec3(0, 1, 0)), 1.0f, 1e-5f);
    }
}

// The same ten units of mouse motion go into a short and a five times longer frame. If the turn
// were scaled by frame time, the two yaws would differ fivefold.
TEST_F(ControllerTest, LookTurnIsDegreesPerMouseUnitWhateverTheFrameTime) {
    ground();
    Player* p = body<Player>();
    settle();
    for (double frame : {0.01, 0.05}) {
        const float yawBefore = p->object()->eulerAngles().y;
        scene().input().addMouseMotion(10, 0);
        scene().frame(frame);
        EXPECT_NEAR(p->object()->eulerAngles().y - yawBefore, 10 * p->lookSpeed, 1e-3f) << frame;
    }
}

TEST_F(ControllerTest, WalkingSpeedDoesNotDependOnTheFrameRate) {
    ground();
    for (double frame : {0.01, 0.02, 0.05}) {
        restart();
        ground();
        Player* p = body<Player>();
        settle();
        hold(eng::Key::W);
        // This frame is left out of the measurement, so the distance covers frames in which the
        // body already walks.
        scene().frame(frame);   // the first frame reads the key
        const eng::Vec3 start = p->object()->position();
        // Adding 0.5 rounds to the nearest whole number before the cast cuts off the fraction:
        // 100, 50 and 20 frames, each one second in total. At 0.05 s a single frame is worth 0.375
        // units, so a wrong count would break the 0.05 tolerance.
        const int frames = static_cast<int>(1.0 / frame + 0.5);
        for (int i = 0; i < frames; ++i) scene().frame(frame);
        EXPECT_NEAR(p->object()->position().z - start.z, 7.5f, 0.05f) << frame;
    }
}

// Each controller takes its forward input from a different place: the W key, the joystick's
// vertical value, or RunAxis. Shift is held for all three, and the distance covered in one second
// is then the running speed itself.
TEST_F(ControllerTest, LeftShiftRunsAtEachControllersRunningSpeed) {
    enum class Kind { Desktop, Joystick, Phone };
    struct Case {
        Kind kind;
        float expected;   // Player's comes from the scene (9 here); the others default to 11.5
    };
    for (Case c : {Case{Kind::Desktop, 9}, Case{Kind::Joystick, 11.5f}, Case{Kind::Phone, 11.5f}}) {
        restart();
        ground();
        eng::SceneObject* moved = nullptr;
        switch (c.kind) {
        case Kind::Desktop: {
            auto* p = body<Player>();
            p->runningSpeed = 9;
            hold(eng::Key::W);
            moved = p->object();
            break;
        }
        case Kind::Joystick: {
            auto* p2 = body<Player2>();
            p2->joystick = spawn<eng::Joystick>("Stick");
            p2->joystick->vertical = 1;
            moved = p2->object();
            break;
        }
        case Kind::Phone: {
            auto* phone = body<CharacterControl>();
            phone->RunAxis = {0, 1};
            moved = phone->object();
            break;
        }
        }
        hold(eng::Key::LeftShift);
        // The body already runs while it settles, so the measured second begins at full speed on
        // the ground.
        settle();
        const eng::Vec3 start = moved->position();
        runSeconds(1);
        EXPECT_NEAR(moved->position().z - start.z, c.expected, 0.05f) << static_cast<int>(c.kind);
    }
}

// Checks that time spent standing does not add up as downward speed, which would show as a sudden
// drop at the first edge.
TEST_F(ControllerTest, StandingBuildsNoFallSpeedBecauseGravityActsOnlyInTheAir) {
    ground();
    solid("Ledge", "Untagged", {0, 2.5f, -2}, {6, 5, 6});   // top at 5, edge at z = 1
    Player* p = body<Player>({0, 6, 0});
    runSeconds(2);   // standing on the ledge
    hold(eng::Key::W);
    while (p->object()->position().z < 1.6f) step();   // just off the edge
    const float leftAt = p->object()->position().y;
    // Ten frames are 0.2 s, in which a fall from rest covers about 0.4 at 20 down. Two saved
    // seconds would mean 40 units per second, or 8 units in the same time.
    step(10);
    // Fallen as from rest for 0.2 s (about 0.5), not with two seconds of gravity saved up.
    EXPECT_LT(leftAt - p->object()->position().y, 1.0f);
    // On the ground the centre would be near 1, so being above 2 shows that the body is still
    // falling and the drop was not cut short by a landing.
    EXPECT_GT(p->object()->position().y, 2.0f);
}

// Space is never released, so each later take-off must come from the landing and not from a new
// key press.
TEST_F(ControllerTest, HeldJumpLeavesTheGroundAndJumpsAgainOnLanding) {
    ground();
    Player* p = body<Player>();
    settle();
    const float standing = p->object()->position().y;
    hold(eng::Key::Space);
    int takeOffs = 0;
    bool wasUp = false;
    float highest = standing;
    for (int i = 0; i < 150; ++i) {   // 3 s: a jump of 8 up under 20 down lasts 0.8 s
        step();
        const float y = p->object()->position().y;
        highest = std::max(highest, y);
        const bool up = y > standing + 0.05f;
        // Counts the change from down to up, not the frames spent in the air. The 0.05 margin
        // keeps small height changes while standing from counting as jumps.
        if (up && !wasUp) ++takeOffs;
        wasUp = up;
    }
    // At 0.8 s a jump, three seconds hold three full jumps and the start of a fourth, so at least
    // three take-offs are due.
    EXPECT_GE(takeOffs, 3);
    EXPECT_NEAR(highest - standing, 8.0f * 8.0f / (2 * 20), 0.2f);   // v^2 / 2g
}

TEST_F(ControllerTest, OnScreenJumpButtonJumpsOnlyFromTheGround) {
    ground();
    auto* phone = body<CharacterControl>();
    settle();
    const float standing = phone->object()->position().y;
    phone->Tomboljump();   // between two frames, as a button press is
    // After 0.1 s a jump at 8 up under 20 down is about 0.7 high, well over the 0.3 asked for
    // below and still rising.
    step(5);
    const float afterJump = phone->object()->position().y;
    EXPECT_GT(afterJump, standing + 0.3f);
    phone->Tomboljump();   // in the air: keeps falling as before
    // With the five frames before, this is 1.3 s after take-off, and the first jump ends at about
    // 0.8 s. A press remembered until landing would have the body about 1.5 up at this moment.
    step(60);
    EXPECT_NEAR(phone->object()->position().y, standing, 0.05f);
}

// The expected angles are twice the input: 15 to the right gives a yaw of 30, and 10 up gives a
// pitch of -20 on the camera.
TEST_F(ControllerTest, PhoneControllerLooksWithDraggedPixels) {
    ground();
    auto* phone = body<CharacterControl>();
    settle();
    phone->LookAxis = {15, 10};   // right and up
    step();
    EXPECT_NEAR(phone->object()->eulerAngles().y, 30, 1e-3f);
    EXPECT_TRUE(sameRotation(phone->playerCamera->object()->localRotation(), eng::quatFromEuler({-20, 0, 0})));
}

// No ground is needed, since the cursor is set at the first frame wherever the body is. The phone
// controller is checked first, on an app whose cursor nothing has locked yet.
TEST_F(ControllerTest, DesktopControllersLockTheCursorAtTheirFirstFrameThePhoneOneDoesNot) {
    body<CharacterControl>();
    step();
    EXPECT_FALSE(scene().app().cursorLocked);
    EXPECT_TRUE(scene().app().cursorVisible);
    for (bool second : {false, true}) {
        restart();
        if (second) body<Player2>();
        else body<Player>();
        step();
        EXPECT_TRUE(scene().app().cursorLocked);
        EXPECT_FALSE(scene().app().cursorVisible);
    }
}

TEST_F(ControllerTest, CursorOnFreesAndShowsCursorOffLocksAndHides) {
    Player* p = body<Player>();
    // The controller locks the cursor at its first frame. Without this step that lock would still
    // be to come when CursorOn is called.
    step();
    p->CursorOn();
    EXPECT_FALSE(scene().app().cursorLocked);
    EXPECT_TRUE(scene().app().cursorVisible);
    p->CursorOff();
    EXPECT_TRUE(scene().app().cursorLocked);
    EXPECT_FALSE(scene().app().cursorVisible);
}

TEST_F(ControllerTest, SensitivitySliderOverridesLookSpeedOfBothControllersEveryFrame) {
    Player* desktop = body<Player>();
    auto* phone = body<CharacterControl>({5, 1, 0});
    auto* sensi = spawn<sensivitasSystem>("Sensitivity");
    sensi->sensi = spawn<eng::Slider>("Slider");
    sensi->sensi->value = 3.5f;
    step();
    EXPECT_EQ(desktop->lookSpeed, 3.5f);
    EXPECT_EQ(phone->lookSpeed, 3.5f);
    // Another writer's value must not last: the slider's 3.5 has to be back after a single frame,
    // which a copy made only at the start would not do.
    desktop->lookSpeed = 1;   // a menu preset
    step();
    EXPECT_EQ(desktop->lookSpeed, 3.5f);
}

} // namespace
