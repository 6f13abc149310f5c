// Dirt on the shop floor, the broom that sweeps it and the rubbish bin.
#include <algorithm>

#include "engine/audio.hpp"
#include "engine/ui.hpp"
#include "game/core/pref_keys.hpp"
#include "game/hazards/TempatSampah.hpp"
#include "game/hazards/kotoran.hpp"
#include "game/hazards/kotoranSpawn.hpp"
#include "game/hazards/sapuScript.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/town/hazard_content.hpp"
#include "tests/game/customer_world.hpp"

namespace {

using game::kotoranSpawn;

// Fixture for the dirt and bin tests, and the base of BroomTest. It puts nothing into the scene by
// itself: a test that needs dirt calls dirtSpawner(), and calls it again after each restartTown().
class ChoresTest : public testing_support::CustomerWorld {
protected:
    size_t patches() { return scene().findAll<game::kotoran>().size(); }
    kotoranSpawn* dirtSpawner() {
        auto* s = spawn<kotoranSpawn>("KotoranSpawn");
        // The template is in place before the caller steps a frame, so the spawner has something
        // to copy when its first batch falls due.
        s->kotoranPREFAB = game::makeDirtTemplate(scene());
        return s;
    }
    /// Steps until the number of patches changes; the seconds waited.
    double untilPatchesChange(double limit) {
        // The count is compared before each step, so the result is the number of frames run times
        // kFrame. A change in either direction ends the wait. On a timeout the result is -1, which
        // also fails the callers' lower bounds, such as 2 - 0.05.
        const size_t before = patches();
        for (double t = 0; t <= limit; t += kFrame) {
            if (patches() != before) return t;
            step();
        }
        return -1;
    }
};

TEST_F(ChoresTest, DirtComesInBatchesOfSevenInsideTheAreaFirstAfter2To4SecondsThenEvery200To379) {
    for (uint64_t seed : {1u, 2u, 9u}) {
        restartTown(seed);
        dirtSpawner();
        const double first = untilPatchesChange(10);
        // The 0.05 allows for time that only moves in whole frames: a batch due between two frames
        // is seen at the later one.
        EXPECT_GE(first, 2 - 0.05);
        EXPECT_LE(first, 4 + 0.05);
        EXPECT_EQ(patches(), 7u);
        // This wait starts in the frame where the first batch appeared, so it measures the pause
        // between batches and not the time since the start. Nothing sweeps here, so the count goes
        // from 7 to 14.
        const double gap = untilPatchesChange(400);
        EXPECT_GE(gap, 200 - 0.05) << "seed " << seed;
        EXPECT_LE(gap, 379 + 0.05) << "seed " << seed;
        EXPECT_EQ(patches(), 14u);
        for (auto* d : scene().findAll<game::kotoran>()) {
            const eng::Vec3 p = d->object()->position();
            EXPECT_GE(p.x, kotoranSpawn::kMinX);
            EXPECT_LE(p.x, kotoranSpawn::kMaxX);
            EXPECT_GE(p.z, kotoranSpawn::kMinZ);
            EXPECT_LE(p.z, kotoranSpawn::kMaxZ);
            EXPECT_EQ(p.y, kotoranSpawn::kY);
        }
    }
}

TEST_F(ChoresTest, AnUnsweptFloorStopsGainingDirtAtItsLimit) {
    kotoranSpawn* s = dirtSpawner();
    // Two batches of seven fill this limit. The timed batch has come by 4 s and gives 7, the first
    // direct call gives 14, and the other three calls must add nothing. The next timed batch is at
    // least 200 s away and cannot disturb the count.
    s->maxPatches = 14;
    runSeconds(5);
    for (int batch = 0; batch < 4; ++batch) s->spawnKotoran();
    EXPECT_EQ(patches(), 14u) << "a batch is skipped while the limit lies about";
}

TEST_F(ChoresTest, APatchTheBroomTouchedGoesFourOrFiveWholeSecondsAfterTheFirstTouch) {
    int four = 0, five = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        restartTown(seed);
        eng::SceneObject* dirt = scene().instantiate(*game::makeDirtTemplate(scene()));
        // The Ref turns false once the object is destroyed, so the loop below can ask about the
        // patch without touching a dead pointer.
        eng::Ref<eng::SceneObject> alive = dirt;
        auto* patch = dirt->get<game::kotoran>();
        patch->onTriggerEnter(*place("Lain", "out", {0, 0, 0}));
        patch->onTriggerEnter(*place("Sapu", "pel", {0, 0, 0}));
        runSeconds(2);
        patch->onTriggerEnter(*place("Sapu2", "pel", {0, 0, 0}));   // a later touch does not delay it
        // Time counts from the first touch, and runSeconds(2) has already used 2 s of it. Had the
        // second touch restarted the wait, the patch would go at 6 or 7 s and land in the
        // ADD_FAILURE branch.
        double t = 2;
        while (alive && t < 10) {
            step();
            t += kFrame;
        }
        EXPECT_FALSE(alive);
        if (std::abs(t - 4) < 0.05) ++four;
        else if (std::abs(t - 5) < 0.05) ++five;
        else ADD_FAILURE() << "gone after " << t << " s, seed " << seed;
    }
    // Both lengths have to turn up among the twelve seeds; a fixed wait of 4 or of 5 s would pass
    // each single run but fail here.
    EXPECT_GT(four, 0);
    EXPECT_GT(five, 0);
}

class BroomTest : public ChoresTest {
protected:
    // Sets up a broom that is put away, the script that takes it out, and a hand that listens to
    // the same key. The bought state is not set here, so each test writes the pel preference
    // before it presses anything.
    BroomTest() {
        broom = scene().create("Sapu");
        broom->tag = "pel";
        broom->setActive(false);
        tool = spawn<game::sapuScript>("SapuSystem");
        tool->object()->add<eng::AudioSource>()->clip = "sapu";
        tool->sapu = broom;
        tool->img = scene().create("Ikon")->add<eng::Image>();
        hand = spawn<game::PlayerRayCast>("Hand");
        hand->modePC = true;
    }
    /// One press of Left Control held for `frames` frames.
    void press(int frames = 1) {
        hold(eng::Key::LeftControl);
        step(frames);
        release(eng::Key::LeftControl);
        // This frame lets the game see the key up. Without it two press() calls in a row would
        // look like one long hold, and the second would not toggle.
        step();
    }
    // The flag, the object and the icon colour must all agree for this to be true. One of them
    // being off is enough for false.
    bool out() const { return tool->pegangSapu && broom->activeSelf() && tool->img->color == game::sapuScript::kOutColour; }

    eng::SceneObject* broom = nullptr;
    game::sapuScript* tool = nullptr;
    game::PlayerRayCast* hand = nullptr;
};

TEST_F(BroomTest, WithoutTheBroomBoughtLeftControlDoesNothing) {
    // Only the value 1, which the next tests store, counts as bought. The 2 shows that a larger
    // number is not enough.
    for (float pel : {0.0f, 2.0f}) {
        prefs().setFloat(game::keys::pel, pel);
        press();
        EXPECT_FALSE(tool->pegangSapu);
        EXPECT_FALSE(broom->activeSelf());
    }
}

TEST_F(BroomTest, EachPressTogglesTheBroomOnceHoweverLongItIsHeld) {
    prefs().setFloat(game::keys::pel, 1);
    bool expected = false;
    // The state flips once per press, not once per frame: out after 1 frame, away after 2, out
    // after 7, away after 30. The sound has to follow the same pattern.
    for (int held : {1, 2, 7, 30}) {
        press(held);
        expected = !expected;
        EXPECT_EQ(out(), expected) << "held " << held << " frames";
        EXPECT_EQ(tool->object()->get<eng::AudioSource>()->isPlaying(), expected);
    }
    // The loop ends with the broom away, so this call brings it out.
    tool->SapuOn();
    EXPECT_TRUE(out()) << "the button toggles too";
    // SapuOff does not toggle: the second call finds the broom away already and must leave it
    // there.
    tool->SapuOff();
    tool->SapuOff();
    EXPECT_FALSE(tool->pegangSapu);
    EXPECT_EQ(tool->img->color, game::sapuScript::kAwayColour);
}

TEST_F(BroomTest, APressThatBeginsWhileCarryingIsTheHandsAndAnEmptyHandedPressTheBrooms) {
    prefs().setFloat(game::keys::pel, 1);
    eng::SceneObject* thing = place("Produk", "produkOut", {0, 1, 0});
    // Puts the thing into the hand and turns it to 40 degrees. A key press that reaches the hand
    // shows as a turn of 0; one that does not leaves the 40.
    auto carry = [&] {
        thing->setLocalEulerAngles({0, 0, 40});
        hand->barangYangSedangDiPegang = thing;
        hand->apakahBawaBarang = true;
    };
    // Carrying: the hand zeroes the turn, the broom stays put away.
    carry();
    press(3);
    EXPECT_FALSE(tool->pegangSapu);
    EXPECT_NEAR(thing->localEulerAngles().z, 0, 1e-3);
    // Empty-handed: the broom comes out, and a take while the key is still
    // down does not make the same press zero the turn.
    hand->barangYangSedangDiPegang = nullptr;
    hand->apakahBawaBarang = false;
    // The key is held by hand here because press() would release it before the thing can be taken
    // in the middle of the hold.
    hold(eng::Key::LeftControl);
    step();
    EXPECT_TRUE(tool->pegangSapu);
    carry();
    step(3);
    release(eng::Key::LeftControl);
    step();
    EXPECT_TRUE(tool->pegangSapu);
    EXPECT_NEAR(thing->localEulerAngles().z, 40, 1e-3);
}

TEST_F(ChoresTest, TheBinThrowsAwayProductsDecorationsAndBoxesOnTheNextFrame) {
    struct Case { const char* tag; bool taken; float paid; };
    for (Case c : {Case{"produk", true, 220}, Case{"out", true, 0}, Case{"dekor", true, 0}, Case{"barang", true, 0},
                   Case{"rokok", false, 0}, Case{"Player", false, 0}}) {
        restartTown(3);
        auto* bin = spawn<game::TempatSampah>("TempatSampah");
        // The same product id is used for each case, so the differences in outcome come from the
        // tag alone. Only "produk" pays when thrown away; the two refused tags must leave the
        // thing, the money, the sound and the message untouched.
        eng::SceneObject* thing = product("13", {0, 1, 0}, c.tag);
        eng::Ref<eng::SceneObject> alive = thing;
        sounds();
        bin->onTriggerEnter(*thing);
        bin->onTriggerEnter(*thing);   // two parts of one thing: thrown away once
        EXPECT_TRUE(alive) << "not before the next frame";
        step(2);
        EXPECT_EQ(!alive, c.taken) << c.tag;
        EXPECT_EQ(money(), c.paid) << c.tag;
        const auto played = sounds();
        EXPECT_EQ(std::count(played.begin(), played.end(), "sfxWhoost"), c.taken ? 1 : 0) << c.tag;
        const auto shown = messagesShown();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "Barang Terbuang di sampah!"), c.taken ? 1 : 0) << c.tag;
    }
}

} // namespace
