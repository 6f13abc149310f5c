// The hand's desktop keys and buttons: the order of the keys, the turns,
// the orientation resets, the Escape toggle, and phone mode.
#include <gtest/gtest.h>

#include "game/player/PlayerRayCast.hpp"
#include "tests/game/player_world.hpp"

using namespace game;
using testing_support::PlayerWorld;
using testing_support::sameRotation;

namespace {

struct HandKeysTest : PlayerWorld {
    HandKeysTest() {
        ground();
        player();
        step();
    }
    /// Takes a thing of this tag with the given key.
    eng::SceneObject* carry(const std::string& tag, eng::Key take) {
        eng::SceneObject* t = thing("Thing", tag, {0, 0.2f, 3});
        step();
        lookAt(t->position());
        step();
        tap(take);
        EXPECT_EQ(hand().barangYangSedangDiPegang, t);
        return t;
    }
    bool cursorFree() { return !scene().app().cursorLocked && scene().app().cursorVisible; }
    bool cursorLocked() { return scene().app().cursorLocked && !scene().app().cursorVisible; }
};

TEST_F(HandKeysTest, XAlternatesBetweenTwoOrientationsFrameByFrame) {
    eng::SceneObject* t = carry("out", eng::Key::Mouse0);
    hold(eng::Key::X);
    const eng::Vec3 expected[] = {{-90, 180, -90}, {-90, 0, 0}, {-90, 180, -90}};
    for (const eng::Vec3& angles : expected) {
        step();
        EXPECT_TRUE(sameRotation(t->rotation(), eng::quatFromEuler(angles)))
            << angles.x << " " << angles.y << " " << angles.z;
    }
    EXPECT_EQ(hand().totalreset, 1);
}

TEST_F(HandKeysTest, HeldRTurnsFourDegreesPerFrameAboutTheTagsAxisInPlacementOnly) {
    struct Case {
        const char* tag;
        eng::Key take;
        eng::Vec3 turnPerFrame;
    };
    const Case cases[] = {
        {"out", eng::Key::E, {0, 0, 4}},      {"rak", eng::Key::E, {0, 4, 0}},
        {"barang", eng::Key::E, {0, 0, 0}},   {"out", eng::Key::Mouse0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        restart();
        ground();
        player();
        step();
        eng::SceneObject* t = carry(c.tag, c.take);
        const eng::Quat before = t->rotation();
        hold(eng::Key::R);
        step(5);
        release(eng::Key::R);
        if (c.take == eng::Key::Mouse0) {   // in hand mode it rides on the anchor: compare to it
            EXPECT_TRUE(sameRotation(t->localRotation(), eng::Quat(glm::inverse(hand().ambilRoot->rotation()) * before)))
                << c.tag;
            continue;
        }
        EXPECT_TRUE(sameRotation(t->rotation(), before * eng::quatFromEuler(c.turnPerFrame * 5.0f))) << c.tag;
    }
}

TEST_F(HandKeysTest, TurnButtonsTurnAboutOwnAxes) {
    eng::SceneObject* t = carry("rak", eng::Key::E);
    const eng::Quat before = t->rotation();
    hand().rotasiObj();   // a shelf turns about its own y
    EXPECT_TRUE(sameRotation(t->rotation(), before * eng::quatFromEuler({0, 30, 0})));
    hand().rotasi();      // in placement, about z whatever the tag
    EXPECT_TRUE(sameRotation(t->rotation(), before * eng::quatFromEuler({0, 30, 0}) * eng::quatFromEuler({0, 0, 20})));
}

TEST_F(HandKeysTest, PlacementTurnButtonDoesNothingInHandMode) {
    eng::SceneObject* t = carry("out", eng::Key::Mouse0);
    const eng::Quat before = t->localRotation();
    hand().rotasi();
    EXPECT_TRUE(sameRotation(t->localRotation(), before));
    hand().rotasiObj();
    EXPECT_TRUE(sameRotation(t->localRotation(), before * eng::quatFromEuler({0, 0, 30})));
}

TEST_F(HandKeysTest, LeftControlZeroesTheOrientationRelativeToTheParent) {
    eng::SceneObject* inHand = carry("out", eng::Key::Mouse0);
    inHand->setLocalEulerAngles({10, 20, 30});
    tap(eng::Key::LeftControl);
    EXPECT_TRUE(sameRotation(inHand->rotation(), hand().ambilRoot->rotation()));
    tap(eng::Key::Q);
    restart();
    ground();
    player();
    step();
    eng::SceneObject* placed = carry("out", eng::Key::E);
    tap(eng::Key::LeftControl);
    EXPECT_TRUE(sameRotation(placed->rotation(), eng::Quat(1, 0, 0, 0)));
}

TEST_F(HandKeysTest, FirstHeldKeyWinsAndBlocksTheRest) {
    eng::SceneObject* t = carry("out", eng::Key::E);
    const eng::Quat before = t->rotation();
    hold(eng::Key::R);             // R in placement mode turns ...
    hold(eng::Key::X);             // ... so X is not read
    hold(eng::Key::LeftControl);
    step();
    EXPECT_TRUE(sameRotation(t->rotation(), before * eng::quatFromEuler({0, 0, 4})));
    EXPECT_EQ(hand().totalreset, 0);
    release(eng::Key::R);
    release(eng::Key::X);
    release(eng::Key::LeftControl);
    hold(eng::Key::Q);
    hold(eng::Key::Mouse1);        // Q comes first: a put-down, not a throw
    step();
    EXPECT_FALSE(hand().apakahBawaBarang);
    EXPECT_TRUE(hand().diRaycast) << "a throw would have cleared it";
}

TEST_F(HandKeysTest, EachPressOfEscapeTogglesTheCursorOnceHoweverLongItIsHeld) {
    ASSERT_TRUE(cursorLocked());   // the controller locked it at its first frame
    // Frames the key stays down; 0 is a tap let go before the frame that reads it.
    for (int frames : {1, 2, 5, 0, 3, 0}) {
        const bool wasLocked = cursorLocked();
        hold(eng::Key::Escape);
        if (frames == 0) release(eng::Key::Escape);
        step(std::max(frames, 1));
        release(eng::Key::Escape);
        step();
        EXPECT_EQ(cursorLocked(), !wasLocked) << frames << " frames";
        EXPECT_EQ(hand().urut, wasLocked) << "set once the press freed it";
    }
}

TEST_F(HandKeysTest, EscapeFlipsTheCursorAsItIsNotAsTheLastPressLeftIt) {
    tap(eng::Key::Escape);
    ASSERT_TRUE(cursorFree());
    rig.desktop->CursorOff();   // a page closed and locked it again
    tap(eng::Key::Escape);
    EXPECT_TRUE(cursorFree());
}

TEST_F(HandKeysTest, PhoneModeIgnoresEveryKeyAndKeepsTheCursorFree) {
    hand().modePC = false;
    eng::SceneObject* t = thing("Thing", "out", {0, 0.2f, 3});
    step();
    lookAt(t->position());
    using eng::Key;
    for (Key k : {Key::Mouse0, Key::E, Key::Q, Key::Mouse1, Key::Escape, Key::R, Key::LeftControl, Key::X}) {
        rig.desktop->CursorOff();   // something else locked it
        tap(k);
        EXPECT_FALSE(hand().apakahBawaBarang) << keyName(k);
        EXPECT_FALSE(hand().urut) << keyName(k);
        EXPECT_TRUE(cursorFree()) << keyName(k);
    }
    EXPECT_EQ(hand().barangYangDidepanKita, t) << "the looking step still runs";
    hand().AmbilBarang();   // the on-screen button
    EXPECT_EQ(hand().barangYangSedangDiPegang, t);
}

} // namespace
