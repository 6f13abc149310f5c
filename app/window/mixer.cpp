#include "app/window/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {

void Mixer::start(std::shared_ptr<const Samples> sound, float gain) {
    if (!sound || sound->empty()) return;
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back({std::move(sound), 0, gain});
}

void Mixer::mix(float* out, size_t count) {
    std::fill(out, out + count, 0.0f);
    for (auto& v : voices_) {
        const size_t n = std::min(count, v.sound->size() - v.position);
        const float* in = v.sound->data() + v.position;
        for (size_t i = 0; i < n; ++i) out[i] += in[i] * v.gain;
        v.position += n;
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.position >= v.sound->size(); }),
                  voices_.end());
    // Many cues at once are squeezed softly rather than clipped hard.
    for (size_t i = 0; i < count; ++i)
        if (std::abs(out[i]) > 0.8f) out[i] = std::tanh(out[i]);
}

} // namespace frontend
