#include "app/window/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {
float unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}

void Mixer::start(std::shared_ptr<const Samples> sound, float gain, Bus bus) {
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
    return std::copysign(kKnee + room * std::tanh((a - kKnee) / room), x);
}

void Mixer::mix(float* out, size_t count) {
    std::fill(out, out + count, 0.0f);
    for (auto& v : voices_) {
        const float gain = v.gain * busGain(v.bus);
        size_t done = 0;
        while (done < count) {
            const size_t n = std::min(count - done, v.sound->size() - v.position);
            const float* in = v.sound->data() + v.position;
            for (size_t i = 0; i < n; ++i) out[done + i] += in[i] * gain;
            v.position += n;
            done += n;
            if (v.position < v.sound->size() || !v.loop) break;
            v.position = 0;
        }
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [](const Voice& v) { return !v.loop && v.position >= v.sound->size(); }),
                  voices_.end());
    for (size_t i = 0; i < count; ++i) out[i] = limit(out[i]);
}

} // namespace frontend
