// The two prize wheels and the gambling marker on a small scene: the paid
// wheel's prize table, stake, turning time and payout; the free wheel's
// sections, its stop and who may spin it; the marker's tags.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "engine/render.hpp"
#include "engine/text.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/minigames/IfJudi.hpp"
#include "game/minigames/SpinJudi.hpp"
#include "game/minigames/SpiningManager.hpp"
#include "game/minigames/wheel_angle.hpp"
#include "tests/support/cue_name.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::SfxManager;
using game::SpinJudi;
using game::SpiningManager;

using testing_support::cueName;

// Tests the paid wheel, the free wheel and the gambling marker, with a bank and a full set of
// named sound cues shared by the scene tests. Two plain tests check the paid wheel's table and its
// random last row without any scene. The others set the fields, run frames and compare the money,
// the shown text, the resting angle and the cues. Many checks count frames of 0.02 seconds, so
// they depend on the exact frame in which a stop, a payout or an untagging happens.
class SpinWheels : public testing_support::TestWorld {
protected:
    SpinWheels() {
        bank_ = spawn<game::uangSystem>("Uang");
        auto* cues = spawn<SfxManager>("SfxManager");
        // Every cue field gets a source whose clip is the cue's own name, so the sounds() list can
        // be compared with those names.
        for (auto& c : SfxManager::kCues) {
            auto* source = scene().create(c.name, cues->object())->add<eng::AudioSource>();
            source->clip = c.name;
            cues->*c.field = source;
        }
        step();
        // Empties the list of sounds, so a later call returns only what the test itself caused.
        sounds();
    }
    // Returned by reference, so tests can set the balance as well as read it.
    float& money() { return bank_->uang; }
    eng::TextLabel* label(const std::string& name) { return scene().create(name)->add<eng::TextLabel>(); }

    SpinJudi* paidWheel(float stake) {
        auto* wheel = spawn<SpinJudi>("RodaJudi");
        wheel->hargaPerSpin = stake;
        wheel->winText = label("MenangJudi");
        return wheel;
    }
    SpiningManager* freeWheel(int section, std::vector<float> prizes) {
        // The box has a collider and stands at height 1.7, the height of the tests' cameras, so a
        // level look from the front meets it.
        eng::SceneObject* obj = box("RodaGratis", {0, 1.7f, 0}, {2, 2, 0.15f});
        return obj->addWired<SpiningManager>([&](SpiningManager& s) {
            s.section = section;
            s.PrizeName = std::move(prizes);
            s.winText = label("MenangGratis");
        });
    }

    game::uangSystem* bank_ = nullptr;
};

TEST(SpinJudiTable, EveryRowShowsAndPaysItsPrizeWithItsCue) {
    struct Row { int index; int drawn; const char* text; float amount; const char* cue; };
    // The cue does not follow from the amount: $300 has the shocked cue while $50 has the money
    // cue. That is why each row is written out in full.
    const Row rows[] = {
        {0, 0, "$1", 1, "sfxShockedKaget"},    {1, 0, "$30", 30, "sfxShockedKaget"},
        {2, 0, "$0", 0, "sfxShockedKaget"},    {3, 0, "$0", 0, "sfxShockedKaget"},
        {4, 0, "$20", 20, "sfxShockedKaget"},  {5, 0, "$110", 110, "sfxUang"},
        {6, 0, "$22", 22, "sfxShockedKaget"},  {7, 0, "$0", 0, "sfxShockedKaget"},
        {8, 0, "$50", 50, "sfxUang"},          {9, 0, "$200", 200, "sfxUang"},
        {10, 0, "$30", 30, "sfxShockedKaget"}, {11, 0, "$300", 300, "sfxShockedKaget"},
        {12, 0, "$0", 0, "sfxShockedKaget"},   {13, 0, "$66", 66, "sfxUang"},
        {14, 99, "$10", 10, "sfxShockedKaget"},  // the drawn amount is the last row's only
        // The last row shows and pays the drawn amount, below 0 as well.
        {15, 1234, "$1234", 1234, "sfxUang"},  {15, 0, "$0", 0, "sfxUang"},
        {15, -37, "$-37", -37, "sfxUang"},     {15, -250, "$-250", -250, "sfxUang"},
    };
    for (const Row& r : rows) {
        const SpinJudi::Prize p = SpinJudi::prizeOf(r.index, r.drawn);
        EXPECT_EQ(p.text, r.text) << r.index;
        EXPECT_EQ(p.amount, r.amount) << r.index;
        EXPECT_STREQ(cueName(p.cue), r.cue) << r.index;
    }
}

TEST(SpinJudiTable, TheLastRowDrawsFromMinus400ToJustBelowItsFirstDraw) {
    // The fixed seed makes the draws the same on every run, so the exact lower end can be
    // demanded.
    eng::Random random(11);
    int least = 0, most = 0, negative = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const int d = SpinJudi::drawLastRowAmount(random);
        least = std::min(least, d);
        most = std::max(most, d);
        negative += d < 0;
    }
    EXPECT_EQ(least, -400);
    // The largest m is 1999 and d stops at m - 1, so 1998 is the highest amount possible.
    EXPECT_LE(most, 1998);
    EXPECT_GT(most, 1900);
    // m is uniform on 0..1999, then d on -400..m-1: d < 0 with chance about 0.34.
    EXPECT_NEAR(static_cast<double>(negative) / kDraws, 0.34, 0.02);
}

TEST_F(SpinWheels, APaidSpinTakesTheStakeTurnsForItsStepsAndPaysASecondAfterItStops) {
    // Turning seconds by number of steps, from the game's design.
    const std::map<int, double> turning{{20, 3.3}, {21, 3.5}, {22, 3.6}, {23, 3.7}, {24, 4.1},
                                        {25, 4.3}, {26, 4.4}, {27, 4.5}, {28, 4.7}, {29, 4.9}};
    SpinJudi* wheel = paidWheel(100);
    std::set<int> stepsSeen;
    for (int spin = 0; spin < 25; ++spin) {
        money() = 100;   // exactly the stake is enough
        // The text doubles as the sign that the wheel has stopped, so the last spin's prize must
        // be cleared before the loop below waits for a new one.
        wheel->winText->text = "";
        wheel->klikPlayJKudi();
        EXPECT_EQ(money(), 0) << "the stake goes as the wheel starts";
        // Read right after the press; this step count decides how long the wheel turns. A count
        // missing from the table ends the test.
        const int steps = wheel->randomvalue;
        ASSERT_TRUE(turning.count(steps)) << steps;
        stepsSeen.insert(steps);
        int frames = 0;
        // The cap of 400 frames is 8 seconds, well over the longest turn of 4.9, so a wheel that
        // never stops fails the test instead of hanging it.
        while (wheel->winText->text.empty() && frames < 400) {
            step();
            ++frames;
        }
        // The tolerance is far below one frame, so the stop must fall in the exact frame: 20 steps
        // take 3.3 seconds, which is 165 frames.
        EXPECT_NEAR(frames * kFrame, turning.at(steps), 1e-6) << steps << " steps";
        EXPECT_EQ(game::wheelAngle(*wheel->object()) % 45, 0) << "it rests on a whole eighth";
        const std::vector<std::string> cues = sounds();
        ASSERT_EQ(cues.size(), 2u);
        EXPECT_EQ(cues[1], "sfxUang") << "every stop ends on the money cue";
        // Drops the dollar sign and keeps a minus, so "$-37" reads as -37.
        const float prize = std::stof(wheel->winText->text.substr(1));
        EXPECT_EQ(wheel->totalDapet, prize);
        // 49 frames are 0.98 seconds, and the next one completes the second. Until then the prize
        // waits in totalDapet, which goes back to 0 once it is paid.
        step(49);
        EXPECT_EQ(money(), 0) << "not before a whole second";
        step();
        // The stake had brought the balance to 0, so it now equals the prize, also when that is
        // negative.
        EXPECT_EQ(money(), prize) << wheel->winText->text;
        EXPECT_EQ(wheel->totalDapet, 0);
    }
    EXPECT_GE(stepsSeen.size(), 6u);
}

TEST_F(SpinWheels, ShortMoneyRefusesTheSpinWithoutCharging) {
    SpinJudi* wheel = paidWheel(100);
    money() = 99.5f;
    wheel->klikPlayJKudi();
    // Six seconds outlast the longest turn and its payout, 4.9 + 1 = 5.9, so a spin started by
    // mistake would have shown its text and changed the money.
    runSeconds(6);
    EXPECT_EQ(money(), 99.5f);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxFart"});
    EXPECT_EQ(wheel->winText->text, "");
}

TEST_F(SpinWheels, TheFreeWheelPaysTheSectionItStopsOnAndNothingOffTheSections) {
    const std::vector<float> eight{10, 20, 30, 40, 50, 60, 70, 80};
    struct Case { int section; std::vector<float> prizes; float start; int finalAngle; const char* text; float paid; };
    // A section is 360 / section whole degrees, and the angle divided by it is the prize's index.
    // With 8 sections of 45, a stop at 22.5 turns on by another 22.5 to 45, index 1, which pays
    // 20. With 3 sections of 120, an angle of 240 gives index 2, which pays 7.
    const Case cases[] = {
        {8, eight, 0, 0, "10", 10},
        {8, eight, 45, 45, "20", 20},
        {8, eight, 22.5f, 45, "20", 20},        // rounds to 22 (halves to even): half a section more
        {8, eight, 359.99f, 0, "10", 10},       // rounds to 360: the same place as 0
        {8, eight, 337.5f, 0, "10", 10},        // 338, then half a section more: all the way round
        {3, {5, 6, 7}, 240, 240, "7", 7},
        {1, {9}, 0, 0, "9", 9},
        {7, {1, 2, 3, 4, 5, 6, 7}, 357, 357, "", 0},   // sections of 51 degrees leave 357 to none
        {8, {1, 2, 3}, 135, 135, "", 0},               // a section without a prize pays nothing
        {2, {-4, 4}, 0, 0, "-4", -4},
    };
    for (const Case& c : cases) {
        SpiningManager* wheel = freeWheel(c.section, c.prizes);
        step();
        // Starting from 1000 makes a prize of -4 visible as 996.
        money() = 1000;
        // The angle is set by hand and the stop called directly, so no random turning comes
        // between the case and its result.
        wheel->object()->setLocalEulerAngles({0, 0, c.start});
        wheel->stopAndPay();
        EXPECT_EQ(wheel->finalAngle, c.finalAngle) << c.section << " at " << c.start;
        EXPECT_EQ(wheel->winText->text, c.text) << c.section << " at " << c.start;
        EXPECT_EQ(money(), 1000 + c.paid) << c.section << " at " << c.start;
        scene().destroy(wheel->object());
        step();
    }
}

TEST_F(SpinWheels, AFreeWheelWithoutSectionsToStopOnNeverTurns) {
    // Zero and a negative count give no usable section size, and 361 sections would each be 360 /
    // 361 = 0 whole degrees.
    for (int section : {0, -3, 361}) {
        SpiningManager* wheel = freeWheel(section, {1, 2});
        wheel->diZona = true;
        eng::SceneObject* cam = scene().create("Kamera");
        cam->tag = game::tags::MainCamera;
        cam->setPosition({0, 1.7f, -3});
        hold(eng::Key::Mouse0);
        step(30);
        release(eng::Key::Mouse0);
        // isCoroutine is true on a wheel that is ready and false while one turns, as the next test
        // shows. Here false alone would not rule out a spin, so randVal at 0 is checked with it.
        EXPECT_FALSE(wheel->isCoroutine) << section;
        EXPECT_EQ(wheel->randVal, 0) << section;
        wheel->stopAndPay();
        EXPECT_EQ(money(), 0) << section;
        scene().destroy(wheel->object());
        scene().destroy(cam);
        step();
    }
}

TEST_F(SpinWheels, TheFreeWheelSpinsOnlyForAPlayerAtItLookingAtIt) {
    SpiningManager* wheel = freeWheel(8, {10, 20, 30, 40, 50, 60, 70, 80});
    eng::SceneObject* cam = scene().create("Kamera");
    cam->tag = game::tags::MainCamera;
    cam->setPosition({0, 1.7f, -3});
    step();
    struct Case { bool inZone; eng::Vec3 look; bool mouse; bool spins; };
    // The case that spins has to come last: a running spin would leave isCoroutine false for any
    // case after it.
    const Case cases[] = {
        {false, {0, 0, 1}, true, false},    // the click is the hand's, somewhere else
        {true, {1, 0, 0}, true, false},     // at the wheel, looking away
        {true, {0, 0, 1}, false, false},    // looking at it without the button
        {true, {0, 0, 1}, true, true},
    };
    for (const Case& c : cases) {
        wheel->diZona = c.inZone;
        cam->setRotation(eng::lookRotation(c.look));
        if (c.mouse) hold(eng::Key::Mouse0);
        step(2);
        release(eng::Key::Mouse0);
        EXPECT_EQ(!wheel->isCoroutine, c.spins) << c.inZone << c.mouse;
    }
    // The spin runs to its end wherever the player goes, and pays one section.
    wheel->diZona = false;
    int frames = 0;
    // The cap is 40 seconds; the check below also wants at least 200 frames, 4 seconds, so the
    // wheel may not stop at once.
    while (!wheel->isCoroutine && frames < 2000) {
        step();
        ++frames;
    }
    EXPECT_GE(frames, 200);
    EXPECT_EQ(wheel->finalAngle % 45, 0);
    // Rebuilds the prize from the resting angle: at 90 degrees, 90 / 45 + 1 = 3, so 30.
    const float prize = static_cast<float>(10 * (wheel->finalAngle / 45 + 1));
    EXPECT_EQ(money(), prize);
    EXPECT_EQ(wheel->winText->text, eng::plainDecimal(prize));
}

TEST_F(SpinWheels, TheMarkerIsTaggedInTheZoneAndUntagged15SecondsAfterEachLeave) {
    box("ZonaJudi", {0, 0, 10}, {2, 2, 2}, game::tags::judi)->get<eng::BoxCollider>()->isTrigger = true;
    eng::SceneObject* marker = box("Penanda", {0, 0, 0}, {0.3f, 0.3f, 0.3f});
    marker->get<eng::BoxCollider>()->isTrigger = true;
    // Kinematic, because the test moves the marker by setting its position and physics should not
    // move it as well.
    marker->add<eng::RigidBody>()->isKinematic = true;
    marker->add<game::IfJudi>();
    step();
    auto moveTo = [&](float z) {
        marker->setPosition({0, 0, z});
        step();
    };
    moveTo(10);
    EXPECT_EQ(marker->tag, game::tags::lagiJudi);
    moveTo(0);
    EXPECT_EQ(marker->tag, game::tags::lagiJudi) << "still, until 15 seconds have passed";
    runSeconds(5);
    moveTo(10);   // back in: the earlier leave still untags
    // 5 seconds, one frame and 9.9 seconds make 14.92 since the marker left, just under 15; the
    // next 0.1 passes it. The tag then goes although the marker is still inside the zone.
    runSeconds(9.9);
    EXPECT_EQ(marker->tag, game::tags::lagiJudi);
    runSeconds(0.1);
    EXPECT_EQ(marker->tag, game::tags::Untagged);
    moveTo(0);
    // The second leave runs its own 15 seconds and must also end untagged.
    runSeconds(15);
    EXPECT_EQ(marker->tag, game::tags::Untagged);
}

} // namespace
