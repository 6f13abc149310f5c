#pragma once
// Mixes the playing sounds into the output: every started sound plays from its
// start to its end at its gain (a looping one until stopped), scaled by its
// bus's volume and the master volume; the sum is kept within -1..1 by a soft
// knee, never clipped. Held loops (the game's music and ambience) play while
// they are listed, follow their gain without a click and fade out when dropped.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/window/cue_synth.hpp"

namespace frontend {

/// Which volume a sound answers to.
enum class Bus { Effects, Music };

/// The player's volumes, each 0..1.
struct Volumes {
    float master = 1, effects = 1, music = 1;
    bool operator==(const Volumes&) const = default;
};

/// A looping sound the game holds now, by the id of its play.
struct HeldLoop {
    uint64_t id;
    std::shared_ptr<const Samples> sound;
    float gain;
    Bus bus;
};

class Mixer {
public:
    /// At most this many sounds at once; a new one then replaces the oldest one-shot.
    static constexpr size_t kMaxVoices = 24;
    /// Below this level the output is the plain sum; above it bends softly toward 1.
    static constexpr float kKnee = 0.8f;
    /// A held loop's gain moves at most this much per sample (a whole swing in 50 ms).
    static constexpr float kGainStep = 1.0f / (0.05f * kSampleRate);

    void start(std::shared_ptr<const Samples> sound, float gain, Bus bus = Bus::Effects);
    /// Plays `sound` over and over until `stopLoops`.
    void startLoop(std::shared_ptr<const Samples> sound, float gain, Bus bus = Bus::Music);
    void stopLoops();
    /// Holds exactly `loops`: a new id starts from its start, a listed one
    /// glides to its gain, a held one no longer listed fades out and ends.
    void holdLoops(const std::vector<HeldLoop>& loops);
    /// Takes effect from the next mixed sample, on sounds already playing too.
    void setVolumes(const Volumes& v);
    const Volumes& volumes() const { return volumes_; }
    /// Fills `out` with the next `count` mono samples.
    void mix(float* out, size_t count);
    size_t playing() const { return voices_.size(); }

    /// The soft limiter: the identity up to kKnee, then a smooth bend that never passes 1.
    static float limit(float x);

private:
    struct Voice {
        std::shared_ptr<const Samples> sound;
        size_t position;
        float gain;
        Bus bus;
        bool loop;
        uint64_t held = 0;   ///< the play's id of a held loop
        float target = 0;    ///< where a held loop's gain glides to
        bool dropped = false;
    };
    void mixVoice(Voice& v, float* out, size_t count) const;
    float busGain(Bus bus) const;
    std::vector<Voice> voices_;
    Volumes volumes_;
};

} // namespace frontend
