#pragma once
// Plays a recording back into a scene built as the recorded one was (same
// seed, same session settings, the recorded data files laid in first). Set on
// the scene as its frame tap, it gives every frame its recorded duration and
// input; between frames it runs the recorded console lines and interface
// presses and passes on outside quit requests. Each recorded checksum is
// compared with the world's; the first difference is reported once, with the
// frame, the game time and the parts that differ.
#include <functional>
#include <memory>
#include <string>

#include "engine/frame_tap.hpp"
#include "engine/input.hpp"
#include "engine/replay/recording.hpp"

namespace eng {

class Console;
class Scene;

class ReplayPlayer : public FrameTap {
public:
    /// Takes the console's stop check, so that a console command runs no more
    /// frames than it did when recorded.
    ReplayPlayer(std::shared_ptr<const Recording> recording, Scene& scene, Console& console);
    ~ReplayPlayer() override;
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    /// Runs what the recording holds up to and with its next frame; false
    /// once the recording is played out.
    bool advance();
    /// Compares the end mark (call after the quit steps).
    void finish();

    int64_t frameStarts(int64_t realTicks, Input& input) override;
    void frameEnded() override;

    const Recording& recording() const { return *recording_; }
    size_t framesPlayed() const { return framesPlayed_; }
    size_t checksCompared() const { return checks_; }
    bool drifted() const { return !drift_.empty(); }
    /// The one line that says where the replay went another way, or empty.
    const std::string& drift() const { return drift_; }
    /// Where the drift line goes (the scene's log when not set).
    std::function<void(const std::string&)> report;

private:
    bool nextIs(RecordKind kind) const;
    void compare(const Recording::Record& record, const char* when);
    void noteDrift(const std::string& line);

    std::shared_ptr<const Recording> recording_;
    Scene& scene_;
    Console& console_;
    size_t next_ = 0, framesPlayed_ = 0, checks_ = 0;
    InputFrame input_;
    std::string drift_;
};

} // namespace eng
