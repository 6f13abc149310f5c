#pragma once
// Mixes the playing cues into the output: every started sound plays from its
// start to its end at its gain, the sum kept within -1..1.
#include <cstddef>
#include <memory>
#include <vector>

#include "app/window/cue_synth.hpp"

namespace frontend {

class Mixer {
public:
    /// At most this many sounds at once; a new one then replaces the oldest.
    static constexpr size_t kMaxVoices = 24;

    void start(std::shared_ptr<const Samples> sound, float gain);
    /// Fills `out` with the next `count` mono samples.
    void mix(float* out, size_t count);
    size_t playing() const { return voices_.size(); }

private:
    struct Voice {
        std::shared_ptr<const Samples> sound;
        size_t position;
        float gain;
    };
    std::vector<Voice> voices_;
};

} // namespace frontend
