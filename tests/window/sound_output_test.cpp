// Sound on an SDL audio device: cues reach the device; without one the game is muted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <SDL.h>

#include "app/window/sound_output.hpp"
#include "engine/application.hpp"
#include "tests/support/test_world.hpp"

namespace {

TEST(SoundOutputTest, APlayedCueIsHeardOnTheDevice) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "heard.raw";
    // SDL's "disk" driver writes what the device would play into a file, in real time.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    eng::Application app;
    {
        frontend::SoundOutput sound(app);
        ASSERT_FALSE(sound.muted());
        sound.play({{"sfxUang", "SfxManager"}});
        SDL_Delay(400);
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    float peak = 0;
    for (float v : samples) peak = std::max(peak, std::abs(v));
    EXPECT_GT(samples.size(), 4000u);
    EXPECT_GT(peak, 0.3f);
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
