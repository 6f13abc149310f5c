/*
 * Stamps each play with the scene's real time and a fresh id, then hands it to the scene as a loop
 * or a one-shot.
 */
#include "engine/audio.hpp"

#include "engine/scene.hpp"

namespace eng {

void AudioSource::play() {
    Scene* s = scene();
    if (!s) return;
    startedAt_ = s->time().realTime();
    stopped_ = false;
    playId_ = s->nextPlayId();
    if (loop) s->noteLoop(*this);
    else s->notePlay(*this);
}

void AudioSource::stop() { stopped_ = true; }

bool AudioSource::isPlaying() const {
    Scene* s = scene();
    if (!s || stopped_) return false;
    // Started at 10 s with length 1, a one-shot still plays at 10.9 but not at 11.
    return loop || s->time().realTime() - startedAt_ < length;
}

void ParticleSystem::play() {
    ++bursts;
    if (Scene* s = scene()) lastPlayed = s->time().time();
}

} // namespace eng
