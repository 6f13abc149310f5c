#pragma once
// Audio sources and particle systems. Plays are recorded so that tests can
// assert the cues and the sound front end can voice them.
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

private:
    double startedAt_ = -1;
    bool stopped_ = true;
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
};

} // namespace eng
