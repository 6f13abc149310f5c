// The synthesised cues and the mixer that plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/window/cue_synth.hpp"
#include "app/window/mixer.hpp"
#include "app/window/music_synth.hpp"
#include "app/window/ambience_synth.hpp"
#include "app/window/sound_table.hpp"

namespace {

using frontend::kSampleRate;
using frontend::Samples;

// The largest magnitude in the samples. A NaN never wins the std::max here, so it would go
// unnoticed, which is why the cue test checks isfinite separately.
float peak(const Samples& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

// Mean of the squared samples, so sounds of different lengths can be compared. It is summed in
// double to keep small terms in a long sum; an empty sound gives 0/0, a NaN that fails the
// comparisons made on it.
float energy(const Samples& s) {
    double e = 0;
    for (float v : s) e += v * v;
    return static_cast<float>(e / static_cast<double>(s.size()));
}

/// Sign changes per second: low for a buzz, high for a ping.
float crossingsPerSecond(const Samples& s) {
    int n = 0;
    // A zero counts as positive, so touching zero from above is no crossing, while going from
    // negative to zero is one. A pure tone crosses twice per period: 440 Hz gives about 880.
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return static_cast<float>(n) * kSampleRate / static_cast<float>(s.size());
}

TEST(CueSynthTest, EveryCueIsAShortAudibleSoundOfItsOwn) {
    const auto& cues = frontend::knownCues();
    // Fatal on purpose: the loop below and sounds[0] need the list to be filled.
    ASSERT_EQ(cues.size(), 9u);   // the eight cues of the sound manager and the box's burst
    std::vector<Samples> sounds;
    for (const auto& name : cues) {
        SCOPED_TRACE(name);
        Samples s = frontend::synthesiseCue(name);
        const float seconds = static_cast<float>(s.size()) / kSampleRate;
        EXPECT_GT(seconds, 0.08f);
        EXPECT_LT(seconds, 1.5f);
        EXPECT_LE(peak(s), 1.0f);
        EXPECT_GT(peak(s), 0.5f);
        EXPECT_GT(energy(s), 1e-3f);
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
        // Compared with every earlier cue, so by the end each pair has been checked once.
        for (const auto& other : sounds) EXPECT_NE(s, other);
        // The move empties s, so it has to follow the last check on it.
        sounds.push_back(std::move(s));
    }
    // Relies on "sfxUang" being the first name in knownCues().
    EXPECT_EQ(frontend::synthesiseCue("sfxUang"), sounds[0]);   // the same every time
}

TEST(CueSynthTest, TheRefusalBuzzesLowAndTheCoinsRingHigh) {
    // At two crossings per period, 600 matches a 300 Hz tone and the 4000 below a 2000 Hz one.
    EXPECT_LT(crossingsPerSecond(frontend::synthesiseCue("sfxFart")), 600);
    EXPECT_GT(crossingsPerSecond(frontend::synthesiseCue("sfxCoins")), 4000);
}

TEST(CueSynthTest, AnyOtherClipGetsASoftGenericSound) {
    const Samples footstep = frontend::synthesiseCue("langkah");
    // Two unrelated unknown names must give identical samples: the fallback does not depend on the
    // name.
    EXPECT_EQ(footstep, frontend::synthesiseCue("anything else"));
    EXPECT_GT(energy(footstep), 0);
    EXPECT_LT(peak(footstep), 0.5f);
    EXPECT_LT(footstep.size(), static_cast<size_t>(kSampleRate / 4));
}

TEST(MixerTest, SoundsAddUpAndEndWithTheirLastSample) {
    frontend::Mixer mixer;
    mixer.start(std::make_shared<const Samples>(Samples{0.2f, 0.2f, 0.2f}), 1.0f);
    mixer.start(std::make_shared<const Samples>(Samples{0.1f}), 0.5f);
    float out[4];
    // First sample: 0.2 * 1 + 0.1 * 0.5 = 0.25. The second sound is then over, leaving 0.2 alone
    // and one voice playing.
    mixer.mix(out, 2);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.2f);
    EXPECT_EQ(mixer.playing(), 1u);
    // One sample is left for a request of four. The rest must be written as silence: out[1] still
    // holds 0.2 from the call before, so a mixer that left it alone would fail.
    mixer.mix(out, 4);
    EXPECT_FLOAT_EQ(out[0], 0.2f);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(mixer.playing(), 0u);
}

TEST(MixerTest, ACrowdOfSoundsStaysWithinRangeAndTheOldestMakeWay) {
    frontend::Mixer mixer;
    auto loud = std::make_shared<const Samples>(Samples(100, 0.9f));
    // The same clip started again takes a voice of its own, so the five extra starts go past the
    // limit and must push others out.
    for (size_t i = 0; i < frontend::Mixer::kMaxVoices + 5; ++i) mixer.start(loud, 1.0f);
    EXPECT_EQ(mixer.playing(), frontend::Mixer::kMaxVoices);
    float out[100];
    mixer.mix(out, 100);
    // Two voices at 0.9 already add up to 1.8, so only limiting the sum keeps it within 1.
    for (float v : out) EXPECT_LE(std::abs(v), 1.0f);
}

TEST(MixerTest, VolumesScaleEachBusAndApplyToSoundsAlreadyPlaying) {
    struct Case { frontend::Volumes v; float effect, music; };
    const Case cases[] = {
        {{1, 1, 1}, 0.2f, 0.1f},
        {{0.5f, 1, 1}, 0.1f, 0.05f},
        {{1, 0, 1}, 0, 0.1f},
        {{1, 1, 0.25f}, 0.2f, 0.025f},
        {{0, 1, 1}, 0, 0},
        {{2, -1, NAN}, 0, 0},   // out of range: kept within 0..1
    };
    for (const Case& c : cases) {
        frontend::Mixer mixer;
        mixer.start(std::make_shared<const Samples>(Samples(8, 0.2f)), 1.0f, frontend::Bus::Effects);
        float out[2];
        // One sample is played at full volume first, so the change below reaches a sound already
        // under way and must show in its very next sample.
        mixer.mix(out, 1);
        mixer.setVolumes(c.v);
        mixer.mix(out, 2);
        EXPECT_FLOAT_EQ(out[0], c.effect) << c.v.master << " " << c.v.effects;
        frontend::Mixer music;
        // The other order: volumes set before the loop starts. With music at 0.25, 0.1 * 1 * 0.25
        // = 0.025.
        music.setVolumes(c.v);
        music.startLoop(std::make_shared<const Samples>(Samples(8, 0.1f)), 1.0f);
        music.mix(out, 2);
        EXPECT_FLOAT_EQ(out[0], c.music) << c.v.master << " " << c.v.music;
    }
}

TEST(MixerTest, ALoopWrapsUntilStoppedAndOutlastsACrowdOfCues) {
    frontend::Mixer mixer;
    mixer.startLoop(std::make_shared<const Samples>(Samples{0.1f, 0.2f, 0.3f}), 1.0f);
    float out[7];
    // Seven samples of a three-sample loop are two rounds and one more, so the next one due is its
    // second, 0.2.
    mixer.mix(out, 7);
    const float expected[7] = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
    auto cue = std::make_shared<const Samples>(Samples(4, 0.0f));
    // The cues are all zeros, so they take up voices without changing the output. Twice the limit
    // means the loop, the oldest voice, would be gone if age alone decided.
    for (size_t i = 0; i < frontend::Mixer::kMaxVoices * 2; ++i) mixer.start(cue, 1.0f);
    mixer.mix(out, 1);
    EXPECT_FLOAT_EQ(out[0], 0.2f) << "the loop went on where it was";
    mixer.stopLoops();
    // The loop held one voice, so one fewer cue than the limit remains. None has run out, as only
    // one of their four samples was mixed.
    EXPECT_EQ(mixer.playing(), frontend::Mixer::kMaxVoices - 1);
}

TEST(MixerTest, TheLimiterIsSmoothMonotonicAndNeverPassesOne) {
    float last = frontend::Mixer::limit(-20);
    for (float x = -20; x <= 20; x += 0.001f) {
        const float y = frontend::Mixer::limit(x);
        EXPECT_LE(std::abs(y), 1.0f) << x;
        EXPECT_GE(y, last) << x;
        // For a step of 0.001 in the input the output may rise by hardly more, with a little room
        // for rounding.
        EXPECT_LT(y - last, 0.0011f) << "no jump at " << x;
        last = y;
    }
    EXPECT_FLOAT_EQ(frontend::Mixer::limit(0.5f), 0.5f) << "quiet sound passes untouched";
    EXPECT_FLOAT_EQ(frontend::Mixer::limit(-0.8f), -0.8f);
}

TEST(MixerTest, HeldLoopsPlayWhileListedGlideToTheirGainAndFadeOutWhenDropped) {
    frontend::Mixer mixer;
    auto steady = std::make_shared<const Samples>(Samples(64, 0.5f));
    // The id 7 ties the later lists to this same loop. The clip is constant, so a change in the
    // output can only come from the gain.
    mixer.holdLoops({{7, steady, 0.4f, frontend::Bus::Music}});
    float out[64];
    mixer.mix(out, 4);
    EXPECT_FLOAT_EQ(out[0], 0.2f) << "a new loop starts at its gain";
    // A jump of the gain becomes a glide: no step bigger than the mixer's.
    mixer.holdLoops({{7, steady, 1.0f, frontend::Bus::Music}});
    std::vector<float> glide;
    for (int i = 0; i < 60; ++i) {
        mixer.mix(out, 64);
        // The buffers are joined so that steps between one mix call and the next are checked too.
        glide.insert(glide.end(), out, out + 64);
    }
    for (size_t i = 1; i < glide.size(); ++i)
        EXPECT_LE(glide[i] - glide[i - 1], 0.5f * frontend::Mixer::kGainStep + 1e-6f) << i;
    EXPECT_GT(glide.back(), 0.49f) << "and arrives";
    EXPECT_FLOAT_EQ(glide.back(), frontend::Mixer::limit(0.5f));
    // Listed again, it goes on; no longer listed, it fades out and ends.
    mixer.holdLoops({{7, steady, 1.0f, frontend::Bus::Music}});
    EXPECT_EQ(mixer.playing(), 1u);
    mixer.holdLoops({});
    // Dropping only begins the fade; the voice goes once enough samples are mixed, here 60 * 64 =
    // 3840.
    for (int i = 0; i < 60; ++i) mixer.mix(out, 64);
    EXPECT_EQ(mixer.playing(), 0u);
    EXPECT_EQ(out[63], 0);
}

TEST(MixerTest, VolumesScaleHeldLoopsByTheirBus) {
    struct Case { frontend::Volumes v; frontend::Bus bus; float expected; };
    const Case cases[] = {
        {{1, 1, 1}, frontend::Bus::Music, 0.4f},
        {{0.5f, 1, 0.5f}, frontend::Bus::Music, 0.1f},
        {{1, 0, 1}, frontend::Bus::Music, 0.4f},
        {{1, 0.25f, 0}, frontend::Bus::Effects, 0.1f},
    };
    for (const Case& c : cases) {
        frontend::Mixer mixer;
        // Set before the loop is held, so it starts at the scaled level: master 0.5 and music 0.5
        // turn 0.4 into 0.1.
        mixer.setVolumes(c.v);
        mixer.holdLoops({{1, std::make_shared<const Samples>(Samples(8, 0.4f)), 1.0f, c.bus}});
        float out[2];
        mixer.mix(out, 2);
        EXPECT_FLOAT_EQ(out[1], c.expected) << c.v.master << " " << c.v.effects << " " << c.v.music;
    }
}

TEST(SoundTableTest, EachCueHasItsOwnGainAndOnlyTheMusicAnswersToTheMusicVolume) {
    for (const auto& cue : frontend::knownCues()) {
        const auto level = frontend::soundLevel(cue);
        EXPECT_TRUE(frontend::hasOwnLevel(cue)) << cue;
        EXPECT_GT(level.gain, 0.2f) << cue;
        EXPECT_LE(level.gain, 1.0f) << cue;
        EXPECT_EQ(level.bus, frontend::Bus::Effects) << cue;
    }
    EXPECT_LT(frontend::soundLevel("sfxGrab").gain, frontend::soundLevel("sfxUang").gain) << "clicks sit under the till";
    EXPECT_EQ(frontend::soundLevel("musikToko").bus, frontend::Bus::Music);
    EXPECT_EQ(frontend::soundLevel("suasanaKota").bus, frontend::Bus::Effects);
    EXPECT_EQ(frontend::soundLevel("suasanaMalam").bus, frontend::Bus::Effects);
    // synthesiseSound must pass each name on to the matching synthesiser, and both must give the
    // same samples on every call.
    EXPECT_EQ(frontend::synthesiseSound("musikToko"), frontend::synthesiseMusicLoop());
    EXPECT_EQ(frontend::synthesiseSound("sfxUang"), frontend::synthesiseCue("sfxUang"));
}

/// Energy of `s` through a one-pole low-pass (low) and what is left above it (high).
std::pair<float, float> lowAndHigh(const Samples& s, float cutoffHz) {
    const float a = 6.2831853f * cutoffHz / kSampleRate;
    float low = 0;
    double el = 0, eh = 0;
    for (float v : s) {
        // low moves a fraction a towards each sample and the remainder counts as high. With a =
        // 0.1, a jump from 0 to 1 gives low 0.1 and high 0.9.
        low += a * (v - low);
        el += low * low;
        eh += (v - low) * (v - low);
    }
    return {static_cast<float>(el / s.size()), static_cast<float>(eh / s.size())};
}

TEST(AmbienceTest, TheTownRumblesLowWithBirdsHighTheNightIsQuieterAndEveryLoopJoinsItsEnds) {
    const Samples town = frontend::synthesiseTownAmbience();
    EXPECT_GT(town.size(), static_cast<size_t>(kSampleRate * 8));
    EXPECT_LT(peak(town), 0.5f);
    const auto [low, high] = lowAndHigh(town, 300);
    EXPECT_GT(low, 1e-4f) << "traffic";
    EXPECT_GT(high, 1e-4f) << "birds";
    const Samples night = frontend::synthesiseNightAmbience();
    EXPECT_LT(energy(night), energy(town)) << "the night is quieter";
    // A higher cutoff than for the town, so that only sound well above the night's low part
    // counts.
    EXPECT_GT(lowAndHigh(night, 3000).second, 1e-5f) << "crickets";
    const Samples broom = frontend::synthesiseBroomSweep();
    EXPECT_LE(peak(broom), 1.0f);
    EXPECT_GT(energy(broom), 1e-3f);
    // Where it wraps, the step is one like any other inside the loop: no click.
    for (const Samples* loop : {&town, &night, &broom}) {
        // The limit is the loop's own largest step, as one fixed number would not suit both a soft
        // ambience and a loud broom.
        float widest = 0;
        for (size_t i = 1; i < loop->size(); ++i) widest = std::max(widest, std::abs((*loop)[i] - (*loop)[i - 1]));
        EXPECT_LE(std::abs(loop->back() - loop->front()), widest);
    }
}

TEST(MusicTest, TheShopLoopIsQuietAndJoinsItsEndToItsStart) {
    const Samples loop = frontend::synthesiseMusicLoop();
    EXPECT_GT(loop.size(), static_cast<size_t>(kSampleRate * 4));
    EXPECT_GT(energy(loop), 0);
    EXPECT_LT(peak(loop), 0.5f);
    // The last sample is followed by the first when the loop repeats, so this difference is the
    // step heard there.
    EXPECT_LT(std::abs(loop.back() - loop.front()), 0.01f) << "no click where it wraps";
}

} // namespace
