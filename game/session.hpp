#pragma once
// One running game: the scene with the town built into it, the command
// console with the game's own commands, and the fixed-step frame runner.
#include <memory>

#include "engine/console.hpp"
#include "engine/scene.hpp"
#include "game/town/touch_rigs.hpp"

namespace game {

struct SessionOptions {
    uint64_t seed = 1;
    std::filesystem::path dataDir;
    double frameSeconds = 1.0 / 60.0;
    bool quietLog = false;
    bool autoplay = false;   ///< a scripted player plays the typical sale
    bool phone = false;      ///< the phone's controls: touch rig, on-screen buttons
    PhoneRig phoneRig = PhoneRig::FirstPerson;
};

class Session {
public:
    explicit Session(const SessionOptions& options);
    ~Session();

    eng::Scene& scene() { return *scene_; }
    eng::Console& console() { return *console_; }
    /// One frame at the fixed step.
    void step();
    /// One frame of measured real time (the window's frames), clamped to
    /// 1..100 ms so that a stall never makes the world leap.
    void stepReal(double seconds);
    double frameSeconds() const { return options_.frameSeconds; }
    /// The quit steps and the final preference write.
    void quit();

private:
    void addAutoplay();

    SessionOptions options_;
    std::unique_ptr<eng::Scene> scene_;
    std::unique_ptr<eng::Console> console_;
    bool quit_ = false;
    int64_t steps_ = 0;
};

} // namespace game
