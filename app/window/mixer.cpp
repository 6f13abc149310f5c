/*
 * Sums mono voices into an output buffer. start, startLoop and holdLoops add entries to voices_;
 * mix clears the buffer, lets mixVoice add each voice at its gain and bus volume, removes finished
 * voices and then bends the sum with limit. The gain of a held loop moves only while mixing, as
 * holdLoops merely sets its target.
 */
#include "app/window/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {
// Clamping alone would let NaN through, so non-finite values become silence.
float unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}

void Mixer::start(std::shared_ptr<const Samples> sound, float gain, Bus bus) {
    // An empty looping sound would keep mixVoice going round without ever advancing; holdLoops has
    // the same check.
    if (!sound || sound->empty()) return;
    if (voices_.size() >= kMaxVoices) {
        // The oldest one-shot makes way; the music keeps playing.
        auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
        voices_.erase(oldest != voices_.end() ? oldest : voices_.begin());
    }
    voices_.push_back({std::move(sound), 0, gain, bus, false});
}

void Mixer::startLoop(std::shared_ptr<const Samples> sound, float gain, Bus bus) {
    start(std::move(sound), gain, bus);
    if (!voices_.empty()) voices_.back().loop = true;
}

void Mixer::stopLoops() {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.loop; }), voices_.end());
}

// Voices with held 0 are not touched. A dropped loop that is still fading is matched again if its
// id returns, so it glides back up from where it is instead of restarting.
void Mixer::holdLoops(const std::vector<HeldLoop>& loops) {
    for (Voice& v : voices_) {
        if (!v.held) continue;
        const auto listed = std::find_if(loops.begin(), loops.end(), [&](const HeldLoop& l) { return l.id == v.held; });
        v.dropped = listed == loops.end();
        v.target = v.dropped ? 0.0f : unit(listed->gain);
    }
    for (const HeldLoop& l : loops) {
        if (!l.sound || l.sound->empty()) continue;
        const bool known = std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.held == l.id; });
        if (!known) voices_.push_back({l.sound, 0, unit(l.gain), l.bus, true, l.id, unit(l.gain), false});
    }
}

void Mixer::setVolumes(const Volumes& v) { volumes_ = {unit(v.master), unit(v.effects), unit(v.music)}; }

float Mixer::busGain(Bus bus) const {
    return volumes_.master * (bus == Bus::Music ? volumes_.music : volumes_.effects);
}

float Mixer::limit(float x) {
    const float a = std::abs(x);
    if (a <= kKnee) return x;
    // Same value and slope as the sum at the knee, so the bend is inaudible
    // for a moment's peak; the rest of the room to 1 is approached, never passed.
    const float room = 1.0f - kKnee;
    // With the knee at 0.8, an input of 1 gives 0.8 + 0.2 * tanh(1), about 0.95.
    return std::copysign(kKnee + room * std::tanh((a - kKnee) / room), x);
}

void Mixer::mixVoice(Voice& v, float* out, size_t count) const {
    const float bus = busGain(v.bus);
    size_t done = 0;
    while (done < count) {
        // With 300 samples left in a long loop and 512 wanted, this pass takes 300 and the next
        // takes 212 from the start.
        const size_t n = std::min(count - done, v.sound->size() - v.position);
        const float* in = v.sound->data() + v.position;
        // Voices that are not held keep their target at 0, so without the second test they would
        // glide to silence.
        if (v.gain == v.target || !v.held) {
            const float gain = v.gain * bus;
            for (size_t i = 0; i < n; ++i) out[done + i] += in[i] * gain;
        } else {
            // A held loop glides to its new gain sample by sample: no step, no click.
            for (size_t i = 0; i < n; ++i) {
                v.gain = v.gain < v.target ? std::min(v.target, v.gain + kGainStep) : std::max(v.target, v.gain - kGainStep);
                out[done + i] += in[i] * v.gain * bus;
            }
        }
        v.position += n;
        done += n;
        if (v.position < v.sound->size() || !v.loop) break;
        v.position = 0;
    }
}

void Mixer::mix(float* out, size_t count) {
    std::fill(out, out + count, 0.0f);
    for (auto& v : voices_) mixVoice(v, out, count);
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) {
                                     // The glide in mixVoice lands the gain exactly on its target,
                                     // so a faded loop does compare equal to 0.
                                     return (!v.loop && v.position >= v.sound->size()) || (v.dropped && v.gain == 0);
                                 }),
                  voices_.end());
    for (size_t i = 0; i < count; ++i) out[i] = limit(out[i]);
}

} // namespace frontend
