#pragma once
// Sound on an SDL audio device: voices the scene's plays (Scene::drainSounds)
// with the synthesised cues, and holds its looping sounds (Scene::heldSounds:
// the shop's music, the town's ambience, the broom) at their volumes while
// they play. Without a device the game is muted, said once in the log. The
// device's callback only mixes; it never drives the game's time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/window/mixer.hpp"
#include "engine/audio.hpp"

namespace eng { class Application; }

namespace frontend {

class SoundOutput {
public:
    explicit SoundOutput(eng::Application& app);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool muted() const { return device_ == 0; }
    /// Starts a sound for each play.
    void play(const std::vector<eng::SoundEvent>& plays);
    /// Holds exactly these looping sounds, each at its volume.
    void hold(const std::vector<eng::HeldSound>& loops);
    /// The player's volumes, applied to what is playing too.
    void setVolumes(const Volumes& v);

private:
    static void callback(void* self, unsigned char* stream, int bytes);
    std::shared_ptr<const Samples> soundFor(const std::string& clip);

    unsigned device_ = 0;
    Mixer mixer_;
    Volumes volumes_;
    std::map<std::string, std::shared_ptr<const Samples>> cache_;
    std::vector<eng::HeldSound> held_;   ///< what the mixer holds now
};

} // namespace frontend
