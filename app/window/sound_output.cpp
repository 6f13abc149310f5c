/*
 * Plays the game's sounds through an SDL audio device that pulls mono float samples from mixer_.
 * The calling side prepares samples and levels first, then changes the mixer under the device
 * lock, which keeps SDL's audio thread out of the callback meanwhile. A device_ of 0 is the muted
 * state, in which play, hold and setVolumes do nothing.
 */
#include "app/window/sound_output.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/window/sound_table.hpp"
#include "engine/application.hpp"

namespace frontend {

namespace {
// clamp would let NaN through, so non-finite volumes become silence: 1.7 gives 1, infinity gives
// 0.
float sourceVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}

SoundOutput::SoundOutput(eng::Application& app) {
    // Audio starts on its own: a machine without sound still plays the game.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        app.log(std::string("sound: no audio (") + SDL_GetError() + "); the game is muted");
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SoundOutput::callback;
    want.userdata = this;
    // The final 0 allows no format changes, so SDL converts for the hardware and the callback can
    // rely on mono floats at kSampleRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        app.log(std::string("sound: no audio device (") + SDL_GetError() + "); the game is muted");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The loops take a moment to make: at start, not in the first frame.
    for (const std::string& clip : loopClips()) soundFor(clip);
    // SDL opens devices paused; the callback starts running here, after the loops are cached.
    SDL_PauseAudioDevice(device_, 0);
}

void SoundOutput::setVolumes(const Volumes& v) {
    if (device_ == 0 || v == volumes_) return;
    volumes_ = v;
    SDL_LockAudioDevice(device_);
    mixer_.setVolumes(v);
    SDL_UnlockAudioDevice(device_);
}

SoundOutput::~SoundOutput() {
    if (device_ == 0) return;
    // Closing ends the callback before mixer_ is destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Makes each clip once and shares it from then on. The cache has no lock of its own, so the
// callback must not use it.
std::shared_ptr<const Samples> SoundOutput::soundFor(const std::string& clip) {
    auto& slot = cache_[clip];
    if (!slot) slot = std::make_shared<const Samples>(synthesiseSound(clip));
    return slot;
}

void SoundOutput::play(const std::vector<eng::SoundEvent>& plays) {
    if (device_ == 0 || plays.empty()) return;
    // Synthesise outside the lock; the callback only waits for the hand-over.
    std::vector<std::shared_ptr<const Samples>> sounds;
    for (const auto& p : plays) sounds.push_back(soundFor(p.clip));
    SDL_LockAudioDevice(device_);
    for (size_t i = 0; i < plays.size(); ++i) {
        const SoundLevel level = soundLevel(plays[i].clip);
        mixer_.start(std::move(sounds[i]), level.gain * sourceVolume(plays[i].volume), level.bus);
    }
    SDL_UnlockAudioDevice(device_);
}

// Takes the full list of loops, not changes to it. An unchanged list returns early without
// locking, while an empty one still reaches the mixer if something was held before.
void SoundOutput::hold(const std::vector<eng::HeldSound>& loops) {
    const auto same = [](const eng::HeldSound& a, const eng::HeldSound& b) { return a.id == b.id && a.volume == b.volume; };
    if (device_ == 0 || std::equal(loops.begin(), loops.end(), held_.begin(), held_.end(), same)) return;
    held_ = loops;
    std::vector<HeldLoop> mix;
    for (const auto& l : loops) {
        const SoundLevel level = soundLevel(l.clip);
        mix.push_back({l.id, soundFor(l.clip), level.gain * sourceVolume(l.volume), level.bus});
    }
    SDL_LockAudioDevice(device_);
    mixer_.holdLoops(mix);
    SDL_UnlockAudioDevice(device_);
}

// SDL gives the size in bytes: 4096 bytes are 1024 samples.
void SoundOutput::callback(void* self, unsigned char* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    static_cast<SoundOutput*>(self)->mixer_.mix(out, static_cast<size_t>(bytes) / sizeof(float));
}

} // namespace frontend
