// The synthesised cues and the mixer that plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/window/cue_synth.hpp"
#include "app/window/mixer.hpp"

namespace {

using frontend::kSampleRate;
using frontend::Samples;

float peak(const Samples& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

float energy(const Samples& s) {
    double e = 0;
    for (float v : s) e += v * v;
    return static_cast<float>(e / static_cast<double>(s.size()));
}

/// Sign changes per second: low for a buzz, high for a ping.
float crossingsPerSecond(const Samples& s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return static_cast<float>(n) * kSampleRate / static_cast<float>(s.size());
}

TEST(CueSynthTest, EveryCueIsAShortAudibleSoundOfItsOwn) {
    const auto& cues = frontend::knownCues();
    ASSERT_EQ(cues.size(), 8u);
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
        for (const auto& other : sounds) EXPECT_NE(s, other);
        sounds.push_back(std::move(s));
    }
    EXPECT_EQ(frontend::synthesiseCue("sfxUang"), sounds[0]);   // the same every time
}

TEST(CueSynthTest, TheRefusalBuzzesLowAndTheCoinsRingHigh) {
    EXPECT_LT(crossingsPerSecond(frontend::synthesiseCue("sfxFart")), 600);
    EXPECT_GT(crossingsPerSecond(frontend::synthesiseCue("sfxCoins")), 4000);
}

TEST(CueSynthTest, AnyOtherClipGetsASoftGenericSound) {
    const Samples footstep = frontend::synthesiseCue("langkah");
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
    mixer.mix(out, 2);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.2f);
    EXPECT_EQ(mixer.playing(), 1u);
    mixer.mix(out, 4);
    EXPECT_FLOAT_EQ(out[0], 0.2f);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(mixer.playing(), 0u);
}

TEST(MixerTest, ACrowdOfSoundsStaysWithinRangeAndTheOldestMakeWay) {
    frontend::Mixer mixer;
    auto loud = std::make_shared<const Samples>(Samples(100, 0.9f));
    for (size_t i = 0; i < frontend::Mixer::kMaxVoices + 5; ++i) mixer.start(loud, 1.0f);
    EXPECT_EQ(mixer.playing(), frontend::Mixer::kMaxVoices);
    float out[100];
    mixer.mix(out, 100);
    for (float v : out) EXPECT_LE(std::abs(v), 1.0f);
}

} // namespace
