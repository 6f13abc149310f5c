#include "app/window/music_synth.hpp"

#include <array>
#include <cmath>

namespace frontend {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kBarSeconds = 2.4f;

float midiHz(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

/// Adds a tone of `seconds` at `start` with a soft rise and fall, so nothing clicks.
void addTone(Samples& out, float start, float seconds, float hz, float level, float rise) {
    const size_t from = static_cast<size_t>(start * kSampleRate);
    const size_t n = static_cast<size_t>(seconds * kSampleRate);
    for (size_t i = 0; i < n && from + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float up = std::min(1.0f, t / rise);
        const float down = std::min(1.0f, (seconds - t) / rise);
        const float env = up * down;
        const float phase = 2 * kPi * hz * t;
        out[from + i] += level * env * (std::sin(phase) + 0.25f * std::sin(2 * phase));
    }
}

} // namespace

Samples synthesiseMusicLoop() {
    // Four bars, I - vi - IV - V in C, each a pad of three notes and two plucks.
    struct Bar { std::array<int, 3> chord; std::array<int, 2> melody; };
    constexpr std::array<Bar, 4> bars{{
        {{48, 55, 64}, {72, 76}},
        {{45, 52, 60}, {69, 72}},
        {{41, 48, 57}, {69, 65}},
        {{43, 50, 59}, {67, 71}},
    }};
    Samples out(static_cast<size_t>(bars.size() * kBarSeconds * kSampleRate), 0.0f);
    for (size_t b = 0; b < bars.size(); ++b) {
        const float at = b * kBarSeconds;
        for (int note : bars[b].chord) addTone(out, at, kBarSeconds, midiHz(note), 0.035f, 0.6f);
        for (size_t m = 0; m < bars[b].melody.size(); ++m)
            addTone(out, at + m * kBarSeconds / 2, kBarSeconds / 2, midiHz(bars[b].melody[m]), 0.05f, 0.08f);
    }
    return out;
}

} // namespace frontend
