/*
 * Plays a recording back and reports whether the play matched it. PreparedReplay::prepare loads
 * the recording, settles the data folder and yields the options a session is built from. The
 * session is then advanced to its end and handed to endReplay, which runs the quit steps, prints
 * the summary and picks the verdict and exit code. A temporary folder belongs to the
 * PreparedReplay and lasts as long as it does.
 */
#include "app/replay_run.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/headless.hpp"
#include "engine/replay/data_snapshot.hpp"
#include "engine/safe_text.hpp"

namespace fs = std::filesystem;

std::unique_ptr<PreparedReplay> PreparedReplay::prepare(const Options& o) {
    std::unique_ptr<PreparedReplay> p(new PreparedReplay);
    std::string error;
    auto recording = eng::Recording::load(o.replay, error);
    fs::path folder = o.dataDir;
    if (recording && !folder.empty() && !eng::folderIsFresh(folder))
        error = "the data folder " + eng::printable(folder.string()) +
                " is not empty; a replay starts from the recorded data in a new or empty folder";
    // Each step runs only while error is still empty, so the first failure is the one printed at
    // the single exit below.
    if (recording && error.empty() && folder.empty()) {
        std::string name = (fs::temp_directory_path() / "lapakria-replay-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place. The folder is noted in p at once, so
        // a refusal further down removes it along with p.
        if (!::mkdtemp(name.data())) error = "cannot make a temporary data folder";
        else folder = p->temporaryFolder_ = name;
    }
    std::optional<game::SessionOptions> so;
    if (recording && error.empty()) so = game::Session::replayOptions(recording, folder, error);
    if (!so) {
        std::fprintf(stderr, "lapakria: cannot replay %s: %s\n", eng::printable(o.replay).c_str(), error.c_str());
        return nullptr;
    }
    so->gameVersion = kVersion;
    // Another version is a warning, not a refusal: the replay goes on and its checks decide.
    if (recording->header.version != kVersion)
        std::fprintf(stderr, "lapakria: %s was recorded by lapakria %s, this is %s: the replay may go another way\n",
                     eng::printable(o.replay).c_str(), eng::printable(recording->header.version).c_str(), kVersion);
    p->session_ = std::move(*so);
    return p;
}

PreparedReplay::~PreparedReplay() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    if (!temporaryFolder_.empty()) fs::remove_all(temporaryFolder_, ec);
}

void reportDriftAsFound(game::Session& session) {
    // Set before the first advance, or drift in the opening frames would not be printed as it is
    // found.
    session.replay()->report = [](const std::string& line) {
        std::fprintf(stderr, "lapakria: %s\n", line.c_str());
        std::fflush(stderr);
    };
}

int endReplay(game::Session& session, double wallSeconds, bool stoppedEarly) {
    session.quit();
    printSummary(session, wallSeconds);
    const eng::ReplayPlayer& player = *session.replay();
    const eng::Recording& rec = player.recording();
    auto count = [](size_t n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); };
    const std::string played = count(player.framesPlayed(), "frame", "frames") + ", " +
                               count(player.checksCompared(), "check", "checks");
    // Drift outranks the other verdicts, even after an early stop, and alone sets the exit code; a
    // recording cut short that matched up to its last whole frame still returns 0.
    if (stoppedEarly && !player.drifted())
        std::printf("replay: stopped at frame %zu of %zu, matching its recording so far (%s)\n", player.framesPlayed(),
                    rec.frames, played.c_str());
    else if (player.drifted()) std::printf("replay: went another way than its recording (%s)\n", played.c_str());
    else if (!rec.complete)
        std::printf("replay: the recording was cut short (%zu whole bytes); played to its last whole frame (%s)\n",
                    rec.wholeBytes, played.c_str());
    else std::printf("replay: matched its recording (%s)\n", played.c_str());
    std::fflush(stdout);
    return player.drifted() ? kReplayDrifted : 0;
}

int runReplayHeadless(const Options& options) {
    // Declared before the session and so destroyed after it: the temporary folder goes only once
    // the session is done with it.
    auto prepared = PreparedReplay::prepare(options);
    if (!prepared) return 2;
    game::Session session(prepared->sessionOptions());
    reportDriftAsFound(session);
    const auto wallStart = std::chrono::steady_clock::now();
    while (session.replay()->advance()) {}
    return endReplay(session, std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
}
