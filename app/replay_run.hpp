#pragma once
// --replay: a recording played back, headless or in the window, over a fresh
// data folder (the given --data-dir, which must be new or empty, or a
// temporary folder removed afterwards), ending with the summary line of the
// recorded run and whether the replay matched it.
#include <filesystem>
#include <memory>

#include "app/options.hpp"
#include "game/session.hpp"

/// A recording loaded and its data folder made ready.
class PreparedReplay {
public:
    /// Nothing, with the reason printed, when the recording is refused or the folder is not fresh.
    static std::unique_ptr<PreparedReplay> prepare(const Options& options);
    ~PreparedReplay();
    const game::SessionOptions& sessionOptions() const { return session_; }

private:
    PreparedReplay() = default;
    game::SessionOptions session_;
    std::filesystem::path temporaryFolder_;   ///< removed at the end, when the folder is ours
};

/// Exit code of a replay that went another way than its recording.
inline constexpr int kReplayDrifted = 6;

/// Drift lines go to standard error the moment they are found.
void reportDriftAsFound(game::Session& session);
/// After the last frame (or when the watcher stopped early): the quit steps,
/// the summary line and the verdict; returns the exit code.
int endReplay(game::Session& session, double wallSeconds, bool stoppedEarly = false);
/// Plays the recording of --replay headless; returns the exit code.
int runReplayHeadless(const Options& options);
