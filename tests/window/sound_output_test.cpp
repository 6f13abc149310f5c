// Sound on an SDL audio device: cues reach the device; without one the game is muted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include <SDL.h>

#include "app/window/sound_output.hpp"
#include "engine/application.hpp"
#include "tests/support/test_world.hpp"

namespace {

/// What the device played while `play` ran, through SDL's "disk" driver,
/// which writes the device's samples into a file in real time.
std::vector<float> heard(const std::function<void(frontend::SoundOutput&)>& play) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    eng::Application app;
    {
        frontend::SoundOutput sound(app);
        EXPECT_FALSE(sound.muted());
        play(sound);
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

float peakOf(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

TEST(SoundOutputTest, APlayedCueIsHeardOnTheDevice) {
    const auto samples = heard([](frontend::SoundOutput& sound) {
        sound.play({{"sfxUang", "SfxManager"}});
        SDL_Delay(400);
    });
    EXPECT_GT(samples.size(), 4000u);
    EXPECT_GT(peakOf(samples, 0, samples.size()), 0.3f);
}

TEST(SoundOutputTest, AHeldLoopSoundsUntilItIsDropped) {
    const auto samples = heard([](frontend::SoundOutput& sound) {
        sound.hold({{1, "suasanaKota", 1.0f}});
        SDL_Delay(600);
        sound.hold({});
        // Long enough after the drop that the device's last tenth of a second
        // is silence even when a busy machine starves its thread for a while.
        SDL_Delay(1000);
    });
    const size_t tenth = frontend::kSampleRate / 10;
    ASSERT_GT(samples.size(), 4 * tenth);
    EXPECT_GT(peakOf(samples, 0, samples.size() / 2), 0.02f) << "the town is heard";
    EXPECT_EQ(peakOf(samples, samples.size() - tenth, samples.size()), 0) << "dropped: silence";
}

TEST(SoundOutputTest, WithoutADeviceTheGameIsMutedWithOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    eng::Application app;
    std::vector<std::string> lines;
    app.logSink = [&](const std::string& l) { lines.push_back(l); };
    frontend::SoundOutput sound(app);
    EXPECT_TRUE(sound.muted());
    sound.play({{"sfxFart", "SfxManager"}});   // harmless
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("muted"), std::string::npos);
}

} // namespace
