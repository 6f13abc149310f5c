#include "app/window/cue_synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace frontend {

namespace {
constexpr float kTwoPi = 6.2831853f;

/// A sound built by adding voices into a buffer of fixed length.
class Sketch {
public:
    explicit Sketch(float seconds) : s_(static_cast<size_t>(seconds * kSampleRate), 0.0f) {}

    /// A decaying tone: sine partials at multiples of `freq`, from `start` seconds.
    void bell(float start, float freq, float decay, float gain, std::initializer_list<float> partials) {
        each(start, [&](float t) {
            float v = 0, k = 1;
            for (float p : partials) v += p * std::sin(kTwoPi * freq * k++ * t);
            return v * gain * std::exp(-t / decay) * attack(t, 0.002f);
        });
    }
    /// A tone whose frequency slides from f0 to f1 over `length`; `wave` shapes it.
    template <class Wave>
    void sweep(float start, float length, float f0, float f1, float gain, Wave wave) {
        double phase = 0;
        each(start, [&](float t) {
            if (t > length) return 0.0f;
            const float f = f0 + (f1 - f0) * (t / length);
            phase += f / kSampleRate;
            const float env = attack(t, 0.005f) * std::min(1.0f, (length - t) / 0.03f);
            return wave(static_cast<float>(phase - std::floor(phase))) * gain * env;
        });
    }
    /// Noise through a one-pole low-pass whose cut-off follows `cutoff(t)`, shaped by `envelope(t)`.
    template <class Cutoff, class Envelope>
    void noise(float start, float length, float gain, Cutoff cutoff, Envelope envelope) {
        float low = 0;
        each(start, [&](float t) {
            if (t > length) return 0.0f;
            const float a = std::clamp(kTwoPi * cutoff(t) / kSampleRate, 0.0f, 1.0f);
            low += a * (white() - low);
            return low * gain * envelope(t);
        });
    }
    Samples finish() {
        // Even level across cues: the loudest sample sits at 0.9.
        float peak = 0;
        for (float v : s_) peak = std::max(peak, std::abs(v));
        if (peak > 0)
            for (float& v : s_) v *= 0.9f / peak;
        return std::move(s_);
    }

private:
    template <class Fn>
    void each(float start, Fn&& fn) {
        const auto first = static_cast<size_t>(start * kSampleRate);
        for (size_t i = first; i < s_.size(); ++i) s_[i] += fn(static_cast<float>(i - first) / kSampleRate);
    }
    static float attack(float t, float length) { return std::min(1.0f, t / length); }
    float white() {
        // A fixed noise sequence: the cues sound the same on every run.
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    Samples s_;
    uint32_t seed_ = 0x5eed;
};

float square(float p) { return p < 0.5f ? 1.0f : -1.0f; }
float saw(float p) { return 2 * p - 1; }
float sine(float p) { return std::sin(kTwoPi * p); }

Samples money() {   // "ka-ching": a drawer's click, then two bright bells
    Sketch s(0.9f);
    s.noise(0, 0.05f, 0.6f, [](float) { return 3000.0f; }, [](float t) { return std::exp(-t / 0.012f); });
    s.bell(0.05f, 1318.5f, 0.18f, 0.5f, {1, 0.5f, 0.25f});
    s.bell(0.13f, 1760.0f, 0.30f, 0.6f, {1, 0.6f, 0.3f, 0.15f});
    return s.finish();
}

Samples refusal() {   // a low, wobbling, falling buzz
    Sketch s(0.6f);
    double phase = 0;
    s.sweep(0, 0.55f, 110, 70, 0.7f, [&](float p) { phase += 0.0004; return saw(p) * (0.7f + 0.3f * std::sin(static_cast<float>(phase) * 40)); });
    s.noise(0, 0.55f, 0.3f, [](float) { return 400.0f; }, [](float t) { return 0.6f + 0.4f * std::sin(t * 90); });
    return s.finish();
}

Samples grab() {   // a short rustle and a quick upward blip
    Sketch s(0.12f);
    s.noise(0, 0.06f, 0.6f, [](float t) { return 1500 + 20000 * t; }, [](float t) { return std::exp(-t / 0.02f); });
    s.sweep(0.01f, 0.07f, 300, 700, 0.5f, sine);
    return s.finish();
}

Samples customerPurchase() {   // a shop-door chime: ding-dong
    Sketch s(1.0f);
    s.bell(0, 659.3f, 0.35f, 0.6f, {1, 0.3f, 0.1f});
    s.bell(0.25f, 523.3f, 0.45f, 0.6f, {1, 0.3f, 0.1f});
    return s.finish();
}

Samples coins() {   // a handful of small metallic pings
    Sketch s(0.6f);
    const float at[] = {0.0f, 0.06f, 0.11f, 0.19f, 0.24f, 0.33f};
    const float pitch[] = {3200, 4100, 3600, 4600, 3900, 4300};
    for (int i = 0; i < 6; ++i) s.bell(at[i], pitch[i], 0.05f, 0.5f, {1, 0.0f, 0.3f});
    return s.finish();
}

Samples shock() {   // a harsh rising stab with a tremolo
    Sketch s(0.45f);
    double phase = 0;
    s.sweep(0, 0.4f, 300, 900, 0.6f, [&](float p) { phase += 1.0 / kSampleRate; return square(p) * (0.6f + 0.4f * std::sin(static_cast<float>(phase) * kTwoPi * 28)); });
    s.sweep(0, 0.4f, 318, 950, 0.4f, square);
    return s.finish();
}

Samples popUp() {   // a quick rising bloop
    Sketch s(0.18f);
    s.sweep(0, 0.15f, 400, 1200, 0.8f, sine);
    return s.finish();
}

Samples whoosh() {   // air rushing past: noise that swells and brightens, then fades
    Sketch s(0.7f);
    s.noise(0, 0.65f, 1.0f, [](float t) { return 300 + 3500 * std::sin(3.14159f * t / 0.65f); },
            [](float t) { return std::sin(3.14159f * t / 0.65f); });
    return s.finish();
}

Samples boxBurst() {   // a cardboard box hitting the floor: a dull thud, then tearing flaps and a puff
    Sketch s(0.5f);
    s.sweep(0, 0.12f, 140, 55, 0.9f, sine);
    s.noise(0, 0.05f, 0.7f, [](float) { return 900.0f; }, [](float t) { return std::exp(-t / 0.015f); });
    // The tape and the flaps tear in a few rough crackles.
    const float at[] = {0.04f, 0.09f, 0.13f, 0.2f};
    for (float a : at)
        s.noise(a, 0.06f, 0.45f, [](float t) { return 2500 + 9000 * t; }, [](float t) { return std::exp(-t / 0.018f) * (0.6f + 0.4f * std::sin(t * 900)); });
    s.noise(0.08f, 0.35f, 0.25f, [](float) { return 600.0f; }, [](float t) { return std::sin(3.14159f * t / 0.35f); });
    return s.finish();
}

Samples generic() {   // soft and short, for every other clip
    Sketch s(0.14f);
    s.bell(0, 660, 0.04f, 0.3f, {1, 0.2f});
    Samples out = s.finish();
    for (float& v : out) v *= 0.4f;
    return out;
}

struct CueRecipe {
    const char* clip;
    Samples (*make)();
};
constexpr CueRecipe kCues[] = {
    {"sfxUang", money},       {"sfxFart", refusal},           {"sfxGrab", grab},   {"sfxNPCbeli", customerPurchase},
    {"sfxCoins", coins},      {"sfxShockedKaget", shock},     {"sfxPopUp", popUp}, {"sfxWhoost", whoosh},
    {"sfxKardusPecah", boxBurst},
};
} // namespace

Samples synthesiseCue(const std::string& clip) {
    for (const auto& c : kCues)
        if (clip == c.clip) return c.make();
    return generic();
}

const std::vector<std::string>& knownCues() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& c : kCues) n.emplace_back(c.clip);
        return n;
    }();
    return names;
}

} // namespace frontend
