#pragma once
// Audio sources and particle systems. One-shot plays are recorded so that
// tests can assert the cues and the sound front end can voice them; a looping
// source is held instead: the scene lists it while it plays, with its volume
// of the moment, and the front end holds its sound exactly that long.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace eng {

class AudioSource : public ComponentOf<AudioSource> {
public:
    std::string clip;      ///< which synthesised sound this source plays
    float length = 1.0f;   ///< seconds a play lasts
    bool loop = false;
    float volume = 1.0f;

    void play();           ///< from the start
    void stop();
    bool isPlaying() const;
    /// A looping source between its play and its stop.
    bool held() const { return loop && !stopped_; }
    /// New with every play, so a loop played again is a new sound.
    uint64_t playId() const { return playId_; }

private:
    double startedAt_ = -1;
    bool stopped_ = true;
    uint64_t playId_ = 0;
};

class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    int bursts = 0;   ///< how many times it has been played
    double lastPlayed = -1;
    Color color{1.0f, 0.85f, 0.45f, 1};   ///< the particles' colour (glowing gold unless told)
    void play();
};

/// What the scene heard: every play since the log was last drained.
struct SoundEvent {
    std::string clip;
    std::string object;
    float volume = 1;   ///< the source's volume when it was played
};

/// A looping sound that plays now (Scene::heldSounds).
struct HeldSound {
    uint64_t id;          ///< the play's id: the same while one play lasts
    std::string clip;
    float volume;         ///< the source's volume now
};

} // namespace eng
