#pragma once
// One running game: the scene with the town built into it, the command
// console with the game's own commands, and the fixed-step frame runner.
#include <memory>
#include <optional>
#include <string>

#include "engine/console.hpp"
#include "engine/replay/recorder.hpp"
#include "engine/replay/replay_player.hpp"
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
    /// Records the play into this file (empty: no recording).
    std::filesystem::path recordFile;
    std::string gameVersion;   ///< written into a recording
    /// Plays this recording back; its data files are laid into `dataDir` first.
    std::shared_ptr<const eng::Recording> replay;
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
    /// The quit steps and the final preference write (and a recording's end mark).
    void quit();

    /// The options that replay `recording` over `dataDir`, or nothing with a
    /// reason when the recording asks for settings this game does not know.
    static std::optional<SessionOptions> replayOptions(std::shared_ptr<const eng::Recording> recording,
                                                       const std::filesystem::path& dataDir, std::string& error);
    /// A quit asked from outside the game (the window closed, a signal); recorded.
    void requestQuit();
    /// Runs what the interface asked of a widget; recorded.
    void runWidgetRequest(const eng::WidgetRequest& request);
    eng::Recorder* recorder() { return recorder_.get(); }
    /// The replay being played, or nullptr.
    eng::ReplayPlayer* replay() { return player_.get(); }

private:
    void addAutoplay();
    void startRecording(const std::vector<eng::DataFile>& startingFiles);

    SessionOptions options_;
    std::unique_ptr<eng::Scene> scene_;
    std::unique_ptr<eng::Console> console_;
    std::unique_ptr<eng::Recorder> recorder_;     // after the console: they go first
    std::unique_ptr<eng::ReplayPlayer> player_;
    bool quit_ = false;
    int64_t steps_ = 0;
};

} // namespace game
