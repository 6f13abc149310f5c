// The town's clock: day length, midnight, phases, the sun, the stars, the
// ambient light, and the things that follow the phase.
#include <cmath>
#include <string>

#include "engine/render.hpp"
#include "engine/ui.hpp"
#include "game/core/pref_keys.hpp"
#include "game/shell/DayAndNightControl.hpp"
#include "game/shell/Stats.hpp"
#include "game/shell/batuMistis.hpp"
#include "game/shell/triggerBeliToko.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::DayAndNightControl;
namespace keys = game::keys;

// Drives the clock by setting its time of day, a fraction from 0 to 1, and running single frames,
// then reads what it sets: day count, phase, sun, star material, ambient colours and read-out. The
// clock must be fully wired before the first step, because its first frame already reads the
// stored day and uses the scene objects. Stone, gates and stats take their state from the clock,
// so those tests also depend on which of them runs first in a frame.
class DayNightTest : public testing_support::TestWorld {
protected:
    DayAndNightControl* makeClock(float start = 0.05f, bool startDay = false) {
        clock = spawn<DayAndNightControl>("Clock");
        clock->currentTime = start;
        clock->StartDay = startDay;
        sun = scene().create("Sun")->add<eng::DirectionalLight>();
        sun->intensity = 2;
        clock->directionalLight = sun;
        dome = scene().create("Stars");
        // The clock is expected to put its own instance of this material on the dome, so tests
        // read the alpha through starMaterial.
        dome->add<eng::MeshRenderer>()->material = std::make_shared<eng::Material>("Star", eng::Color{1, 1, 1, 1});
        clock->StarDome = dome;
        // In each set the first colour is the one the ambient sky eases to, for example blue 0.2
        // at night and red 0.6 by day.
        clock->nightColors = {{0, 0, 0.2f, 1}, {0, 0, 0.1f, 1}, {0, 0, 0, 1}};
        clock->dawnColors = {{0.5f, 0.4f, 0.4f, 1}, {0.4f, 0.3f, 0.3f, 1}, {0.2f, 0.1f, 0.1f, 1}};
        clock->dayColors = {{0.6f, 0.7f, 0.9f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.3f, 0.3f, 0.3f, 1}};
        return clock;
    }
    /// Runs the clock to time of day t and one frame more at it.
    void at(float t) {
        // Overwriting the time lets a test jump backwards as well. The frame then advances it by
        // 0.02 / 120, about 0.00017, unless the multiplier is 0.
        clock->currentTime = t;
        step();
    }
    DayAndNightControl* clock = nullptr;
    eng::DirectionalLight* sun = nullptr;
    eng::SceneObject* dome = nullptr;
};

TEST_F(DayNightTest, ADayLastsOneHundredTwentySecondsAtMultiplierOneAndSixtyAtTwo) {
    struct Case { float multiplier; double seconds; };
    for (Case c : {Case{1, 120}, Case{2, 60}}) {
        SCOPED_TRACE(c.multiplier);
        restart();
        // Starting at 0.0001 shortens the first day by only 0.012 s at multiplier 1, well within
        // the two frames allowed below.
        makeClock(0.0001f);
        clock->timeMultiplier = c.multiplier;
        step();
        const int firstDay = clock->currentDay;   // the data folder keeps the last case's day
        int frames = 1;
        // The cap of 10000 frames, 200 s, ends the loop if the day never changes.
        while (clock->currentDay == firstDay && frames < 10000) {
            step();
            ++frames;
        }
        EXPECT_NEAR(frames * kFrame, c.seconds, 2 * kFrame);
    }
}

TEST_F(DayNightTest, MidnightDropsTheOvershootAndWritesTheDayOnce) {
    prefs().setInt(keys::Day, 6);
    // One frame adds about 0.00017, which takes 0.9999 to about 1.00007. The time must then be
    // exactly 0, not the 0.00007 left over.
    makeClock(0.9999f);
    step();   // the first frame reads the stored day, then carries the time past 1
    EXPECT_EQ(clock->currentTime, 0.0f);
    EXPECT_EQ(clock->currentDay, 7);
    EXPECT_EQ(prefs().getInt(keys::Day), 7);
    prefs().setInt(keys::Day, 100);   // a later write would show
    runSeconds(10);
    EXPECT_EQ(prefs().getInt(keys::Day), 100);
    EXPECT_EQ(clock->currentDay, 7);
    EXPECT_NEAR(clock->currentTime, 10.0 / 120, 1e-4);
}

TEST_F(DayNightTest, EveryPhaseBoundaryKeepsThePreviousPhase) {
    makeClock();
    struct Case { float t; const char* phase; };
    const Case cases[] = {
        {0.0f, ""},        {0.05f, "Tengah Malam"}, {0.1f, "Tengah Malam"}, {0.1001f, "Pagi"}, {0.5f, "Pagi"},
        {0.5001f, "Siang"}, {0.6f, "Siang"},          {0.6001f, "Sore"},      {0.8f, "Sore"},    {0.8001f, "Malam"},
        {0.9999f, "Malam"}, {0.0f, "Malam"},
    };
    for (const Case& c : cases) {
        // The phase is asked for directly, without a frame, so the time stays exactly on the
        // boundary. A phase begins only above its lower bound: 0.1 is still "Tengah Malam" and
        // 0.1001 is "Pagi". Exactly 0 belongs to no phase, so it gives an empty name at the start
        // and keeps "Malam" at the end; the order of the cases matters.
        clock->currentTime = c.t;
        EXPECT_EQ(clock->TimeOfDay(), c.phase) << c.t;
        EXPECT_EQ(clock->dayState, c.phase);
    }
}

TEST_F(DayNightTest, TheSunShinesByItsTimeOfDay) {
    makeClock();
    step();
    struct Case { float t; float share; };
    // The light rises from nothing at 0.23 through half at 0.24 to full by 0.26, and falls through
    // half at 0.74 to nothing at 0.75. The shares are multiplied by the sun's starting intensity
    // of 2, so half means 1.
    for (Case c : {Case{0.24f, 0.5f}, Case{0.74f, 0.5f}, Case{0.5f, 1}, Case{0.26f, 1}, Case{0.75f, 0}, Case{0.9f, 0},
                   Case{0.1f, 0}, Case{0.23f, 0}}) {
        at(c.t);
        EXPECT_NEAR(sun->intensity, 2 * c.share, 1e-3) << c.t;
    }
    // Noon stands the sun straight above: its light points down.
    at(0.5f);
    EXPECT_NEAR(sun->object()->forward().y, -1, 1e-3);
}

TEST_F(DayNightTest, StartDayBeginsInTheMorningWithoutStars) {
    // A start of 0.9 would be "Malam", so finding "Pagi" proves that StartDay overrides the given
    // time.
    makeClock(0.9f, true);
    step();
    EXPECT_EQ(clock->dayState, "Pagi");
    ASSERT_TRUE(clock->starMaterial());
    EXPECT_EQ(clock->starMaterial()->color.a, 0);
    EXPECT_EQ(dome->get<eng::MeshRenderer>()->material, clock->starMaterial()) << "the dome wears its own instance";
}

TEST_F(DayNightTest, StarsShowAtNightAndFadeInAtSunrise) {
    makeClock(0.1f);
    step();
    EXPECT_NEAR(clock->starMaterial()->color.a, 1 - kFrame, 1e-4);
    at(0.24f);
    // The alpha was 0.98 after the night frame and is 0.02 now, so the fade is worked out afresh
    // in each frame from its starting value and does not continue from the last alpha.
    EXPECT_NEAR(clock->starMaterial()->color.a, kFrame, 1e-4);
    at(0.5f);   // by day the stars are left as they were
    EXPECT_NEAR(clock->starMaterial()->color.a, kFrame, 1e-4);
}

TEST_F(DayNightTest, TheAmbientLightEasesTowardsTheTimeOfDay) {
    makeClock(0.1f);
    clock->timeMultiplier = 0;   // hold the time of day still
    runSeconds(10);
    const eng::RenderSettings& r = scene().renderSettings();
    EXPECT_NEAR(r.ambientSky.b, 0.2f, 0.01f);
    EXPECT_NEAR(r.ambientGround.r, 0, 0.01f);
    EXPECT_NEAR(r.skyColor.b, clock->nightSky.top.b, 0.01f) << "the sky follows";
    EXPECT_NEAR(r.fogColor.g, clock->nightSky.haze.g, 0.01f);
    clock->currentTime = 0.5f;
    step();
    EXPECT_GT(r.ambientSky.r, 0) << "eased a frame's share towards the day";
    // One frame may cover less than a twentieth of the way to the day's red of 0.6, that is, less
    // than 0.03; a jump straight to the target would fail.
    EXPECT_LT(r.ambientSky.r, 0.6f * 0.05f);
    runSeconds(10);
    EXPECT_NEAR(r.ambientSky.r, 0.6f, 0.01f);
    // At exactly 0.4 the colours stay as they are.
    const eng::Color before = r.ambientEquator;
    clock->currentTime = 0.4f;
    // Time is still held by the multiplier of 0, so this frame sees exactly 0.4.
    step();
    EXPECT_EQ(r.ambientEquator, before);
}

TEST_F(DayNightTest, TheReadOutShowsDayWeatherAndPhase) {
    prefs().setInt(keys::Day, 3);
    makeClock(0.55f);
    clock->showUI = true;
    step();
    const auto& boxes = scene().gui().boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "Day: 3");
    EXPECT_EQ(boxes[1].text, "Cuaca: Siang");
    EXPECT_EQ(boxes[2].text, "Siang");
    clock->showUI = false;
    // The boxes have to be drawn anew in each frame, so one frame with showUI off leaves none.
    step();
    EXPECT_TRUE(scene().gui().boxes().empty());
}

// --- what follows the phase --------------------------------------------------

TEST_F(DayNightTest, StoneAndGatesFollowThePhase) {
    makeClock();
    // With time held, the first case stays at exactly 0, where no phase has been set yet: the
    // stone shows and both kinds of gate are hidden. It has to come first, since a later return to
    // 0 would keep the previous phase.
    clock->timeMultiplier = 0;
    auto* stone = spawn<game::batuMistis>("Batu");
    stone->batuMisstis = scene().create("Stone");
    auto* gates = spawn<game::triggerBeliToko>("Gerbang");
    for (int i = 0; i < 5; ++i) gates->gerbangMalam.push_back(scene().create("Night" + std::to_string(i)));
    gates->gerbangPagiSiangSore = {scene().create("Day0"), scene().create("Day1")};
    // Only the first four night gates and the first day gate follow the phase. The extra ones
    // start inactive, so being switched on by mistake would show.
    gates->gerbangMalam[4]->setActive(false);
    gates->gerbangPagiSiangSore[1]->setActive(false);

    struct Case { float t; bool stone, night, day; };
    for (Case c : {Case{0, true, false, false}, Case{0.05f, false, true, false}, Case{0.3f, true, false, true},
                   Case{0.55f, true, false, true}, Case{0.7f, true, false, true}, Case{0.9f, false, true, false}}) {
        at(c.t);
        step();   // behaviours that ran before the clock see its phase a frame later
        SCOPED_TRACE(c.t);
        EXPECT_EQ(stone->batuMisstis->activeSelf(), c.stone);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(gates->gerbangMalam[i]->activeSelf(), c.night);
        EXPECT_EQ(gates->gerbangPagiSiangSore[0]->activeSelf(), c.day);
        EXPECT_FALSE(gates->gerbangMalam[4]->activeSelf()) << "further gates are left alone";
        EXPECT_FALSE(gates->gerbangPagiSiangSore[1]->activeSelf());
    }
}

TEST_F(DayNightTest, StatsKeepTheDayAndPhaseOfTheirFirstFrame) {
    prefs().setInt(keys::Day, 2);
    makeClock(0.3f);
    // The clock runs a frame first, so that the day and phase are ready when Stats reads them in
    // its own first frame.
    step();
    auto* stats = spawn<game::Stats>("Stats");
    stats->dayTXT = scene().create("DayText")->add<eng::TextLabel>();
    stats->cycleTXT = scene().create("CycleText")->add<eng::TextLabel>();
    step();
    EXPECT_EQ(stats->dayTXT->text, "Hari : 2");
    EXPECT_EQ(stats->cycleTXT->text, "Cuaca : Pagi");
    at(0.9f);
    clock->currentDay = 5;
    step();
    EXPECT_EQ(stats->dayTXT->text, "Hari : 2");
    EXPECT_EQ(stats->cycleTXT->text, "Cuaca : Pagi");
}

} // namespace
