#include "app/window/ambience_synth.hpp"

#include <array>
#include <cmath>
#include <cstdint>

namespace frontend {

namespace {

constexpr float kTwoPi = 6.2831853f;

/// A buffer that is written around its end: whatever runs past the last
/// sample goes on at the first, so the loop has no seam.
class LoopBuffer {
public:
    explicit LoopBuffer(float seconds) : s_(static_cast<size_t>(seconds * kSampleRate), 0.0f) {}
    size_t size() const { return s_.size(); }
    /// Adds `fn(t)` for `length` seconds from `start`, wrapping at the end.
    template <class Fn>
    void add(float start, float length, Fn&& fn) {
        const auto first = static_cast<size_t>(start * kSampleRate);
        const auto n = static_cast<size_t>(length * kSampleRate);
        for (size_t i = 0; i < n; ++i) s_[(first + i) % s_.size()] += fn(static_cast<float>(i) / kSampleRate);
    }
    Samples take() { return std::move(s_); }
    std::vector<float>& samples() { return s_; }

private:
    Samples s_;
};

/// A steady noise by sample index: the same loop on every run, never the game's random source.
float noiseAt(uint32_t i) {
    uint32_t h = i * 2654435761u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0x800000) - 1.0f;
}

/// Low-passed noise over the whole loop (two poles, so far traffic stays
/// dull); the filter runs round twice, so its state where the loop starts
/// again is the state it had at the end.
Samples lowNoise(size_t n, float cutoffHz) {
    Samples out(n);
    const float a = kTwoPi * cutoffHz / kSampleRate;
    float first = 0, second = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i) {
            first += a * (noiseAt(static_cast<uint32_t>(i)) - first);
            second += a * (first - second);
            out[i] = second;
        }
    return out;
}

/// A quick chirp: a pitch sliding from f0 to f1 with a fast trill, rising and falling softly.
void chirp(LoopBuffer& b, float at, float length, float f0, float f1, float level) {
    double phase = 0;
    b.add(at, length, [&](float t) {
        const float u = t / length;
        const float f = f0 + (f1 - f0) * u + 250 * std::sin(kTwoPi * 38 * t);
        phase += f / kSampleRate;
        const float env = std::sin(3.14159f * u);
        return level * env * env * std::sin(kTwoPi * static_cast<float>(phase - std::floor(phase)));
    });
}

} // namespace

Samples synthesiseTownAmbience() {
    constexpr float kSeconds = 12;
    LoopBuffer b(kSeconds);
    const size_t n = b.size();
    // Distant traffic: a deep rumble that swells slowly (whole cycles in the loop), and brighter cars passing.
    const Samples rumble = lowNoise(n, 140);
    const Samples hiss = lowNoise(n, 900);
    struct Car { float at, length; };
    constexpr std::array<Car, 3> cars{{{1.0f, 4.0f}, {5.5f, 3.0f}, {9.0f, 4.5f}}};
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float swell = 0.75f + 0.25f * std::sin(kTwoPi * t * 2 / kSeconds);
        b.samples()[i] += 1.8f * rumble[i] * swell;
    }
    for (const Car& car : cars) {
        size_t i = static_cast<size_t>(car.at * kSampleRate);
        b.add(car.at, car.length, [&](float t) {
            const float env = std::sin(3.14159f * t / car.length);
            return 0.5f * hiss[i++ % n] * env * env;
        });
    }
    // Birds: small groups of chirps at their own pitches.
    struct Bird { float at, length, f0, f1; int count; float gap; };
    constexpr std::array<Bird, 6> birds{{
        {0.4f, 0.09f, 3400, 4600, 3, 0.14f}, {2.7f, 0.12f, 4800, 3600, 2, 0.2f},
        {4.1f, 0.07f, 5200, 5800, 4, 0.1f},  {6.6f, 0.15f, 2900, 4200, 2, 0.25f},
        {8.3f, 0.08f, 4000, 5000, 3, 0.12f}, {11.2f, 0.1f, 3600, 4400, 3, 0.16f},
    }};
    for (const Bird& bird : birds)
        for (int k = 0; k < bird.count; ++k)
            chirp(b, bird.at + k * bird.gap, bird.length, bird.f0, bird.f1, 0.08f);
    return b.take();
}

Samples synthesiseNightAmbience() {
    constexpr float kSeconds = 12;
    LoopBuffer b(kSeconds);
    const Samples rumble = lowNoise(b.size(), 120);
    for (size_t i = 0; i < b.size(); ++i) b.samples()[i] += 0.5f * rumble[i];
    // Each cricket: a run of quick pulses of one high tone, again and again (whole times in the loop).
    struct Cricket { float pitch, first, every; int pulses; float level; };
    constexpr std::array<Cricket, 3> crickets{{
        {4400, 0.1f, 0.75f, 3, 0.05f}, {4900, 0.4f, 1.0f, 4, 0.035f}, {3900, 0.25f, 1.5f, 3, 0.03f},
    }};
    constexpr float kPulse = 0.018f, kPulseGap = 0.035f;
    for (const Cricket& c : crickets)
        for (float at = c.first; at < kSeconds; at += c.every)
            for (int k = 0; k < c.pulses; ++k)
                b.add(at + k * kPulseGap, kPulse, [&](float t) {
                    const float env = std::sin(3.14159f * t / kPulse);
                    return c.level * env * std::sin(kTwoPi * c.pitch * t);
                });
    return b.take();
}

Samples synthesiseBroomSweep() {
    constexpr float kSeconds = 0.9f;
    LoopBuffer b(kSeconds);
    const Samples brush = lowNoise(b.size(), 2500);
    for (float at : {0.05f, 0.5f}) {
        size_t i = static_cast<size_t>(at * kSampleRate);
        b.add(at, 0.32f, [&](float t) {
            const float env = std::sin(3.14159f * t / 0.32f);
            return 0.8f * brush[i++ % brush.size()] * env;
        });
    }
    return b.take();
}

} // namespace frontend
