// The player's zones: the pages they open and close, the computer's close in
// both zone behaviours, the physics pick-up and the orientation cycle.
#include <string>

#include "engine/input.hpp"
#include "game/player/PickUpObject.hpp"
#include "game/player/pick_up.hpp"
#include "game/shell/MenuSystem.hpp"
#include "game/shell/UiPCSystem.hpp"
#include "tests/game/player_world.hpp"

namespace {

using game::PlayerZones;

// Runs the same zone checks against two behaviours, PickUpObject and pick_up, through their common
// PlayerZones interface. setUp builds the world, wires hidden pages into the zone behaviour, the
// computer and the menu, and then steps, so a test starts with first frames over and the cursor
// locked. Most zone tests call the trigger handlers directly, while one walks the body through a
// real trigger volume. The later tests drive the physics pick-up with held keys and the
// orientation cycle with direct calls.
class PlayerZonesTest : public testing_support::PlayerWorld {
protected:
    /// The player on the ground with zone behaviour T, the desktop and the menu's pages.
    template <class T>
    T* setUp() {
        ground();
        player(0, 0);
        auto* zones = rig.body->add<T>();
        pc = spawn<game::UiPCSystem>("UiPC");
        menu = spawn<game::MenuSystem>("Menu");
        for (auto* page : {&pc->topUpPage, &pc->BelanjaPage, &pc->pageInviteGengCaakar, &menu->pagePaint, &menu->pageYutub})
            *page = hiddenPage("Page");
        // The pages are wired before the step below, so the behaviour's first frame already finds
        // them.
        zones->uiPC = hiddenPage("Desktop");
        zones->uiAnalog = scene().create("Analog");
        zones->pageGacha = hiddenPage("Gacha");
        zones->pageJudi = hiddenPage("Judi");
        zones->pageDekor = hiddenPage("Dekor");
        step();
        rig.desktop->CursorOff();   // the menu freed it at its first frame; play has begun
        return zones;
    }
    eng::SceneObject* hiddenPage(const std::string& name) {
        eng::SceneObject* p = scene().create(name);
        p->setActive(false);
        return p;
    }
    // It has no collider: the tests hand it to the trigger handlers themselves, so only its tag
    // matters.
    eng::SceneObject* zone(const std::string& tag) {
        eng::SceneObject* z = scene().create("Zone" + tag);
        z->tag = tag;
        return z;
    }
    // Free needs both unlocked and visible, so a check for false passes as soon as either one
    // fails.
    bool cursorFree() { return !scene().app().cursorLocked && scene().app().cursorVisible; }

    game::UiPCSystem* pc = nullptr;
    game::MenuSystem* menu = nullptr;
};

struct ZoneCase {
    const char* tag;
    bool plain;             ///< pick_up rather than PickUpObject
    bool freesCursor;       ///< on entering
    // When this is false but freesCursor is true, the cursor must still be free after leaving;
    // when both are false, its state after leaving is not checked.
    bool locksOnLeave;
    const char* pageShown;  ///< the page entering shows (and leaving hides), if any
    // False with a page set means the page must stay open after leaving, as for jualART with
    // PickUpObject.
    bool leaveHides;
};

TEST_F(PlayerZonesTest, EachZoneOpensAndClosesItsPageAndTheCursor) {
    const ZoneCase cases[] = {
        {"jualART", false, true, false, "Gacha", false}, {"jualART", true, true, true, "Gacha", true},
        {"judi", false, true, true, "Judi", true},       {"judi", true, true, true, "Judi", true},
        {"jualRak", false, false, false, nullptr, false}, {"jualRak", true, true, true, nullptr, false},
        {"jualDekor", false, false, false, "Dekor", true}, {"jualDekor", true, true, true, "Dekor", true},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.plain ? " pick_up" : " PickUpObject"));
        // setUp makes the ground, player and pages anew, and the pages are looked up by name, so
        // each case has to start from a fresh world.
        restart();
        // The two behaviours are sibling types with no common pointer type for the conditional, so
        // one branch is cast to the base and the other then converts by itself.
        PlayerZones* zones = c.plain ? static_cast<PlayerZones*>(setUp<game::pick_up>()) : setUp<game::PickUpObject>();
        ASSERT_FALSE(cursorFree());
        eng::SceneObject* volume = zone(c.tag);
        zones->onTriggerEnter(*volume);
        step();
        EXPECT_EQ(cursorFree(), c.freesCursor);
        // The page may be inactive at this point, hence the second argument. The jualRak rows name
        // no page, so for them only the cursor is checked.
        eng::SceneObject* page = c.pageShown ? scene().findByName(c.pageShown, true) : nullptr;
        if (page) {
            EXPECT_TRUE(page->activeSelf());
        }
        zones->onTriggerLeave(*volume);
        step();
        if (c.locksOnLeave) {
            EXPECT_FALSE(cursorFree());
        } else if (c.freesCursor) {
            EXPECT_TRUE(cursorFree());
        }
        if (page) {
            EXPECT_EQ(page->activeSelf(), !c.leaveHides);
        }
    }
}

TEST_F(PlayerZonesTest, TheSpinWheelPageIsHiddenEveryFrameOutsideItsZone) {
    auto* zones = setUp<game::pick_up>();
    // Shown by hand without entering any zone, so a single frame must be enough to hide it again.
    zones->pageJudi->setActive(true);
    step();
    EXPECT_FALSE(zones->pageJudi->activeSelf());
    zones->onTriggerEnter(*zone("judi"));
    // Several frames, because the hiding runs every frame and would close the page on a later one
    // if being in the zone did not hold it off.
    step(3);
    EXPECT_TRUE(zones->pageJudi->activeSelf());
    EXPECT_TRUE(zones->diJudi);
}

TEST_F(PlayerZonesTest, TheComputerOpensAndClosePCClosesItInBothVariants) {
    for (bool plain : {false, true}) {
        SCOPED_TRACE(plain ? "pick_up" : "PickUpObject");
        restart();
        PlayerZones* zones = plain ? static_cast<PlayerZones*>(setUp<game::pick_up>()) : setUp<game::PickUpObject>();
        hand().shorke1 = scene().create("Hint");
        zones->onTriggerEnter(*zone("pc"));
        step();
        EXPECT_TRUE(pc->isPC);
        EXPECT_TRUE(zones->diToko);
        EXPECT_TRUE(zones->uiPC->activeSelf());
        EXPECT_FALSE(zones->uiAnalog->activeSelf());
        // The hint stays visible with PickUpObject and is hidden with pick_up; after closePC it
        // must be visible in both.
        EXPECT_EQ(hand().shorke1->activeSelf(), !plain);
        // The hand locks the cursor on Escape; the desktop frees it again the next frame.
        scene().app().cursorLocked = true;
        step();
        EXPECT_TRUE(cursorFree());

        for (auto* page : {&pc->topUpPage, &pc->BelanjaPage, &pc->pageInviteGengCaakar, &menu->pagePaint, &menu->pageYutub})
            (*page)->setActive(true);
        // Reading the sounds also empties the list, so the check after closePC sees only what
        // closing played.
        sounds();
        zones->closePC();
        EXPECT_FALSE(pc->topUpPage->activeSelf());
        EXPECT_EQ(pc->BelanjaPage->activeSelf(), plain) << "only the physics variant closes the buying page";
        EXPECT_FALSE(pc->pageInviteGengCaakar->activeSelf());
        EXPECT_FALSE(menu->pagePaint->activeSelf());
        EXPECT_FALSE(menu->pageYutub->activeSelf());
        EXPECT_FALSE(pc->isPC);
        EXPECT_FALSE(zones->diToko);
        EXPECT_FALSE(zones->uiPC->activeSelf());
        EXPECT_TRUE(zones->uiAnalog->activeSelf());
        EXPECT_TRUE(hand().shorke1->activeSelf());
        EXPECT_EQ(sounds(), std::vector<std::string>{"grab"});
        // The frame matters: if the desktop were still freeing the cursor every frame, it would be
        // free again after this step.
        step();
        EXPECT_FALSE(cursorFree());
    }
}

TEST_F(PlayerZonesTest, WalkingAwayFromTheComputerClosesIt) {
    auto* zones = setUp<game::pick_up>();
    // A real volume in front of the player: the body walks in and out of it.
    eng::SceneObject* volume = solid("ZonePC", "pc", {0, 1, 4}, {2, 2, 2});
    volume->get<eng::BoxCollider>()->isTrigger = true;
    rig.body->setPosition({0, kBodyCentreY, 4});
    step(3);
    ASSERT_TRUE(pc->isPC);
    rig.body->setPosition({0, kBodyCentreY, -4});
    step(3);
    EXPECT_FALSE(pc->isPC);
    EXPECT_FALSE(zones->uiPC->activeSelf());
    step();
    EXPECT_FALSE(cursorFree()) << "the cursor is no longer freed every frame";
}

TEST_F(PlayerZonesTest, TheStoryTeleportsMoveThePlayer) {
    auto* zones = setUp<game::pick_up>();
    // The position is read with no step in between, so the teleport has to take effect within the
    // call.
    zones->tpMisi2();
    EXPECT_LT(glm::length(rig.body->position() - eng::Vec3(-280.3f, 18.2f, -609.18f)), 1e-3f);
    zones->tpMisi2End();
    EXPECT_LT(glm::length(rig.body->position() - eng::Vec3(-322.44f, 6.470001f, -423.09f)), 1e-3f);
}

// --- the physics pick-up -------------------------------------------------------

TEST_F(PlayerZonesTest, EFloatsTheBodyInViewAndEAgainLetsItFallWithGravity) {
    auto* zones = setUp<game::PickUpObject>();
    zones->PlayerCamera = rig.camera->get<eng::Camera>();
    eng::SceneObject* crate = thing("Crate", "Untagged", {0, 1.7f, 2.5f});
    // Kinematic keeps the crate hanging at eye height until it is picked up. The pick-up must then
    // clear this flag as well as gravity, or the body could not fall when let go.
    crate->get<eng::RigidBody>()->isKinematic = true;
    auto* hand = &this->hand();
    hand->enabled = false;   // the physics pick-up alone reads the keys here
    lookAt(crate->position());
    step();
    // The second round shows that letting go leaves nothing behind that would stop the same body
    // from being picked up again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        tap(eng::Key::E);
        ASSERT_EQ(zones->CurrentObject.get(), crate->get<eng::RigidBody>());
        EXPECT_EQ(zones->tf.get(), crate);
        EXPECT_FALSE(crate->get<eng::RigidBody>()->useGravity);
        EXPECT_FALSE(crate->get<eng::RigidBody>()->isKinematic);
        const float held = crate->position().y;
        step(10);
        EXPECT_NEAR(crate->position().y, held, 0.05f) << "it floats";
        tap(eng::Key::E);
        EXPECT_FALSE(zones->CurrentObject);
        EXPECT_FALSE(zones->tf);
        EXPECT_TRUE(crate->get<eng::RigidBody>()->useGravity);
        step(10);
        EXPECT_LT(crate->position().y, held - 0.1f) << "it falls again";
        // Back where it was, at rest: the pick-up keeps whatever momentum the body has.
        crate->get<eng::RigidBody>()->isKinematic = true;
        crate->setPosition({0, 1.7f, 2.5f});
        step();
    }
}

TEST_F(PlayerZonesTest, QSetsTheHeldBodyUprightAndRTurnsIt) {
    auto* zones = setUp<game::PickUpObject>();
    hand().enabled = false;
    // Set directly, with no camera and no pick-up, since turning needs only tf; CurrentObject
    // stays empty here.
    zones->tf = thing("Crate", "Untagged", {0, 0.2f, 3});
    hold(eng::Key::Q);
    step();
    release(eng::Key::Q);
    EXPECT_TRUE(testing_support::sameRotation(zones->tf->rotation(), eng::quatFromEuler({-90, 0, 90})));
    hold(eng::Key::R);
    step(5);
    release(eng::Key::R);
    // R adds to the pose Q left: five held frames make 20 degrees, or 4 a frame. The turn is
    // multiplied on the right, so it goes about the body's own z axis and not the world's.
    EXPECT_TRUE(testing_support::sameRotation(zones->tf->rotation(), eng::quatFromEuler({-90, 0, 90}) *
                                                                            eng::quatFromEuler({0, 0, 20})));
}

TEST_F(PlayerZonesTest, TheHandKeepsEWhileItHasSomethingInFront) {
    auto* zones = setUp<game::PickUpObject>();
    zones->PlayerCamera = rig.camera->get<eng::Camera>();
    eng::SceneObject* product = thing("Produk", "out", {0, 1.7f, 1.5f});
    lookAt(product->position());
    step(2);
    // The hand stays enabled here, unlike in the tests above. Without something in front of it,
    // the check below would not be about who owns the key.
    ASSERT_TRUE(hand().barangYangDidepanKita);
    tap(eng::Key::E);
    step();
    EXPECT_FALSE(zones->CurrentObject) << "one press, one owner";
}

TEST_F(PlayerZonesTest, AFirstFrameLetsGoOfABodyLeftHeld) {
    // setUp is not used because it steps the world, which would spend the behaviour's first frame
    // before a held body could be put in place.
    ground();
    player(0, 0);
    eng::SceneObject* crate = thing("Crate", "Untagged", {0, 0.2f, 3});
    crate->get<eng::RigidBody>()->useGravity = false;
    auto* zones = rig.body->add<game::PickUpObject>();
    zones->CurrentObject = crate->get<eng::RigidBody>();
    zones->tf = crate;
    step();
    EXPECT_TRUE(crate->get<eng::RigidBody>()->useGravity);
    EXPECT_FALSE(zones->CurrentObject);
    EXPECT_FALSE(zones->tf);
}

TEST_F(PlayerZonesTest, FivePressesOfTheCycleComeBackToTheStart) {
    auto* zones = setUp<game::pick_up>();
    zones->tf = scene().create("Thing");
    // Each press moves one row on. The sixth row repeats the first, which shows that the cycle has
    // five poses and wraps round.
    const eng::Vec3 rows[] = {{-90, 0, 90}, {-180, 0, 90}, {180, 0, 0}, {90, 0, 0}, {0, 0, 0}, {-90, 0, 90}};
    sounds();
    for (const eng::Vec3& row : rows) {
        zones->rotasiReset();
        EXPECT_TRUE(testing_support::sameRotation(zones->tf->rotation(), eng::quatFromEuler(row)));
    }
    EXPECT_EQ(sounds().size(), 6u);
    zones->tf = nullptr;
    zones->rotasiReset();   // nothing to turn: the sound alone
    EXPECT_EQ(sounds().size(), 1u);
}

} // namespace
