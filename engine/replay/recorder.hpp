#pragma once
// Records a play as it happens (see recording.hpp): set on the scene as its
// frame tap, it notes each frame's duration and input, and a world checksum
// every few seconds of real time; the session tells it of console lines,
// interface presses and outside quit requests. Records reach the disk at
// every checksum, event and at least every fifth of a second, so a crash
// loses only the last frames. A recording that cannot be written stops with
// one log line; the game plays on.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/frame_tap.hpp"
#include "engine/input.hpp"
#include "engine/replay/recording.hpp"
#include "engine/replay/widget_request.hpp"

namespace eng {

class Scene;

/// A recording that cannot be started or a replay that cannot begin.
struct ReplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Recorder : public FrameTap {
public:
    /// Seconds of real frame time between world checksums.
    static constexpr double kCheckEverySeconds = 2;

    /// Creates `file` (replacing it) and writes the header and the starting
    /// data files; throws ReplayError if it cannot.
    Recorder(const std::filesystem::path& file, Scene& scene, const RecordingHeader& header,
             const std::vector<DataFile>& startingFiles);
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    int64_t frameStarts(int64_t realTicks, Input& input) override;
    void frameEnded() override;

    void consoleLine(const std::string& line);
    void widget(const WidgetRequest& request);
    /// A quit asked from outside the game (the window closed, a signal).
    void quitRequested();
    /// The end mark with the world's checksum (after the quit steps); nothing
    /// is recorded after it.
    void finish();

    const std::filesystem::path& file() const { return path_; }
    int64_t frames() const { return frames_; }

private:
    void write(RecordKind kind, const std::string& payload, bool flushNow);
    void flush();

    std::filesystem::path path_;
    Scene& scene_;
    std::FILE* file_ = nullptr;
    std::string pending_;
    InputFrame last_;
    int64_t frames_ = 0, nextCheckTicks_ = 0, realTicks_ = 0;
    std::chrono::steady_clock::time_point lastFlush_;
};

} // namespace eng
