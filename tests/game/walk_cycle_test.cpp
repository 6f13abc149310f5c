// People walk: their limbs swing with the speed they move at, settle into an
// idle pose when they stand, and their body turns smoothly.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/scene.hpp"
#include "game/decor/WalkCycle.hpp"
#include "tests/support/test_session.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::WalkCycle;

class WalkCycleTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        person = scene().create("Orang");
        cycle = person->add<WalkCycle>();
        cycle->body = scene().create("Badan", person);
        for (auto* limb : {&cycle->leftArm, &cycle->rightArm, &cycle->leftLeg, &cycle->rightLeg})
            *limb = scene().create("Sendi", cycle->body.get());
        step();
    }
    /// Moves the person ahead at `speed` for `seconds`; the largest leg swing seen in the last half.
    float walk(float speed, float seconds) {
        float most = 0;
        const int frames = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < frames; ++i) {
            person->setPosition(person->position() + eng::Vec3(0, 0, speed * static_cast<float>(kFrame)));
            step();
            if (i > frames / 2) most = std::max(most, std::abs(cycle->swing()));
        }
        return most;
    }
    static float pitchOf(const eng::Ref<eng::SceneObject>& o) {
        const float x = o->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
    eng::SceneObject* person = nullptr;
    WalkCycle* cycle = nullptr;
};

TEST_F(WalkCycleTest, TheSwingGrowsWithSpeedAndTheLegsGoOppositeWays) {
    float before = -1;
    for (float speed : {0.0f, 0.6f, 1.5f, 2.5f}) {
        SCOPED_TRACE(speed);
        const float swing = walk(speed, 3);
        EXPECT_NEAR(cycle->speed(), speed, 0.05f);
        if (speed == 0) {
            EXPECT_EQ(swing, 0) << "standing still is the idle pose";
        } else {
            EXPECT_GT(swing, before + 3);
        }
        EXPECT_NEAR(pitchOf(cycle->leftLeg), -pitchOf(cycle->rightLeg), 1e-3f);
        EXPECT_LE(swing, cycle->maxSwing + 1e-3f);
        before = swing;
    }
}

TEST_F(WalkCycleTest, StoppingSettlesIntoTheIdlePoseAndAWarpIsNoStep) {
    walk(2, 2);
    walk(0, 1.5f);
    EXPECT_EQ(cycle->swing(), 0);
    EXPECT_NEAR(pitchOf(cycle->leftLeg), 0, 1e-3f);
    // Put somewhere else at once (a respawn, a teleport): still standing.
    person->setPosition(person->position() + eng::Vec3(40, 0, 0));
    step();
    EXPECT_LT(cycle->speed(), 0.05f);
}

TEST_F(WalkCycleTest, TheBodyTurnsSmoothlyTowardsTheHeading) {
    person->setEulerAngles({0, 180, 0});   // the object turns at once, as an agent does
    float last = 0;
    for (int i = 0; i < 50; ++i) {
        step();
        const float bodyYaw = eng::wrapDegrees(cycle->body->eulerAngles().y);
        const float turned = std::min(bodyYaw, 360 - bodyYaw);   // away from the old heading
        EXPECT_LE(turned - last, cycle->turnRate * static_cast<float>(kFrame) + 0.5f) << "frame " << i;
        last = turned;
    }
    EXPECT_NEAR(last, 180, 0.5f) << "the body ends facing the new way";
}

// The limbs' turns are built about one axis directly and left alone while
// their angle stands still; the pose must be the one the Euler turn gives,
// through every phase of the stride, at every speed, stopping and turning.
TEST_F(WalkCycleTest, TheLimbsHoldTheEulerTurnsPoseAtEveryPhaseAndSpeed) {
    auto expectTurn = [](const eng::Quat& got, const eng::Vec3& degrees, const char* what) {
        const eng::Quat want = eng::quatFromEuler(degrees);
        EXPECT_NEAR(got.w * want.w + got.x * want.x + got.y * want.y + got.z * want.z, 1.0f, 1e-6f) << what;
    };
    // An angle about one axis read back from a quaternion known to be about that axis.
    auto angleAbout = [](float w, float s) { return 2 * std::atan2(s, w) * 180.0f / 3.14159265f; };
    const struct { float speed, heading, seconds; } legs[] = {
        {0.0f, 0, 1}, {0.03f, 0, 1}, {0.6f, 0, 2}, {1.5f, 90, 2}, {2.5f, 200, 2}, {4.0f, 45, 1.5f}, {0.0f, 45, 1.5f}};
    for (const auto& leg : legs) {
        SCOPED_TRACE(leg.speed);
        person->setEulerAngles({0, leg.heading, 0});
        const eng::Vec3 ahead = person->forward();
        for (int i = 0; i < static_cast<int>(leg.seconds / kFrame); ++i) {
            person->setPosition(person->position() + ahead * (leg.speed * static_cast<float>(kFrame)));
            step();
            expectTurn(cycle->leftLeg->localRotation(), {cycle->swing(), 0, 0}, "left leg");
            expectTurn(cycle->rightLeg->localRotation(), {-cycle->swing(), 0, 0}, "right leg");
            const eng::Quat la = cycle->leftArm->localRotation(), ra = cycle->rightArm->localRotation();
            const float left = angleAbout(la.w, la.x), right = angleAbout(ra.w, ra.x);
            expectTurn(la, {left, 0, 0}, "left arm");
            expectTurn(ra, {right, 0, 0}, "right arm");
            EXPECT_NEAR(right - left, 1.6f * cycle->swing(), 1e-3f) << "the arms swing against the legs";
            const eng::Quat b = cycle->body->localRotation();
            expectTurn(b, {0, angleAbout(b.w, b.y), 0}, "body");
        }
    }
    EXPECT_EQ(cycle->leftLeg->localRotation(), eng::quatFromEuler({0, 0, 0})) << "standing, the legs hang straight";
}

// Far from the main camera a person is posed every fourth frame, with the
// time of the four, so the stride keeps its pace; near it, every frame; and
// with no camera at all, every frame as well.
TEST_F(WalkCycleTest, AFarPersonIsPosedEveryFourthFrameAtTheSamePace) {
    eng::SceneObject* camera = scene().create("Camera");
    camera->tag = "MainCamera";
    eng::SceneObject* near = scene().create("Dekat");
    auto* nearCycle = near->add<WalkCycle>();
    for (auto* limb : {&nearCycle->leftArm, &nearCycle->rightArm, &nearCycle->leftLeg, &nearCycle->rightLeg})
        *limb = scene().create("Sendi", near);
    near->setPosition({2, 0, 0});
    person->setPosition({WalkCycle::kNearDistance * 3, 0, 0});
    step();
    // Both walk ahead at 1.5 m/s: the frames that moved each one's left leg,
    // the strides (turns of the legs' swing) and the widest swing of each.
    struct Seen {
        int moved = 0, strides = 0;
        float widest = 0, last = 0;
    };
    const auto walkBoth = [&](int frames) {
        std::pair<Seen, Seen> seen;
        for (int i = 0; i < frames; ++i) {
            const eng::Quat farBefore = cycle->leftLeg->localRotation(), nearBefore = nearCycle->leftLeg->localRotation();
            for (eng::SceneObject* who : {person, near})
                who->setPosition(who->position() + eng::Vec3(0, 0, 1.5f * static_cast<float>(kFrame)));
            step();
            for (auto [s, c, before] : {std::tuple{&seen.first, cycle, farBefore}, std::tuple{&seen.second, nearCycle, nearBefore}}) {
                if (c->leftLeg->localRotation() == before) continue;
                ++s->moved;
                s->strides += (c->swing() < 0) != (s->last < 0);
                s->widest = std::max(s->widest, std::abs(c->swing()));
                s->last = c->swing();
            }
        }
        return seen;
    };
    walkBoth(120);
    const auto [far, close] = walkBoth(240);
    EXPECT_EQ(far.moved, 60) << "far: every fourth frame";
    EXPECT_EQ(close.moved, 240) << "near: every frame";
    EXPECT_NEAR(far.strides, close.strides, 1) << "the same pace";
    EXPECT_NEAR(far.widest, close.widest, 1.0f) << "the same swing";
    EXPECT_NEAR(cycle->speed(), nearCycle->speed(), 1e-3f) << "the same speed, measured over the frames between two poses";

    camera->setPosition(person->position());
    walkBoth(4);
    EXPECT_EQ(walkBoth(40).first.moved, 40) << "the camera came near";
    scene().destroy(camera);
    step();
    person->setPosition(person->position() + eng::Vec3(WalkCycle::kNearDistance * 5, 0, 0));
    walkBoth(4);
    EXPECT_EQ(walkBoth(40).first.moved, 40) << "no camera: every frame";
}

TEST(WalkCycleTownTest, TheTownsWalkersAreDressedPeopleWhoSwingWhileTheyWalk) {
    testing_support::TestSession session(3, true);
    std::set<WalkCycle*> swung;
    std::set<const eng::Material*> shirts;
    std::set<std::tuple<float, float, float>> colours;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        session->step();
        for (WalkCycle* w : session->scene().findAll<WalkCycle>()) {
            if (std::abs(w->swing()) > 10) swung.insert(w);
            if (frame % 600 != 0) continue;
            ASSERT_TRUE(w->body && w->leftArm && w->rightArm && w->leftLeg && w->rightLeg);
            ASSERT_FALSE(w->shirt.empty());
            ASSERT_EQ(w->body->parent(), w->object()) << "the copy's parts are its own";
            shirts.insert(w->shirt.front()->material.get());
            const eng::Color c = w->shirt.front()->material->color;
            colours.insert({c.r, c.g, c.b});
        }
    }
    EXPECT_GE(swung.size(), 2u) << "walkers swing their limbs on their way";
    EXPECT_GE(shirts.size(), 2u) << "each walker wears a material of its own";
    EXPECT_GE(colours.size(), 2u) << "not everyone is dressed alike";
}

} // namespace

// The walk cycle keeps its limbs by pointer between changes of the tree: a
// limb destroyed on its own is let go at once, so whatever is made in its
// room afterwards is never turned, and the other limbs swing on.
TEST_F(WalkCycleTest, ALimbDestroyedOnItsOwnIsLetGoAndTheOthersSwingOn) {
    walk(1.5f, 1);
    scene().destroy(cycle->leftArm);
    step();
    EXPECT_FALSE(cycle->leftArm);
    std::vector<eng::SceneObject*> after;
    for (int i = 0; i < 8; ++i) after.push_back(scene().create("Baru", person));
    EXPECT_GT(walk(1.5f, 1), 10) << "the legs still swing";
    for (eng::SceneObject* o : after) EXPECT_EQ(o->localRotation(), eng::Quat(1, 0, 0, 0)) << "nothing made since is turned";
}
