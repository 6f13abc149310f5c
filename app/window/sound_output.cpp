#include "app/window/sound_output.hpp"

#include <SDL.h>

#include "app/window/music_synth.hpp"
#include "engine/application.hpp"

namespace frontend {

namespace {
constexpr float kCueGain = 0.6f;
constexpr float kMusicGain = 0.7f;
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
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        app.log(std::string("sound: no audio device (") + SDL_GetError() + "); the game is muted");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer_.startLoop(std::make_shared<const Samples>(synthesiseMusicLoop()), kMusicGain);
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
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const Samples> SoundOutput::soundFor(const std::string& clip) {
    auto& slot = cache_[clip];
    if (!slot) slot = std::make_shared<const Samples>(synthesiseCue(clip));
    return slot;
}

void SoundOutput::play(const std::vector<eng::SoundEvent>& plays) {
    if (device_ == 0 || plays.empty()) return;
    // Synthesise outside the lock; the callback only waits for the hand-over.
    std::vector<std::shared_ptr<const Samples>> sounds;
    for (const auto& p : plays) sounds.push_back(soundFor(p.clip));
    SDL_LockAudioDevice(device_);
    for (auto& s : sounds) mixer_.start(std::move(s), kCueGain);
    SDL_UnlockAudioDevice(device_);
}

void SoundOutput::callback(void* self, unsigned char* stream, int bytes) {
    auto* out = reinterpret_cast<float*>(stream);
    static_cast<SoundOutput*>(self)->mixer_.mix(out, static_cast<size_t>(bytes) / sizeof(float));
}

} // namespace frontend
