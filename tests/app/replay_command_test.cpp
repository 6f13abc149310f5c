// --record and --replay through the game command: the replay ends with the
// recorded run's summary line; bad files, busy folders and flags that a
// recording decides are refused with one clear line.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/support/test_world.hpp"

namespace fs = std::filesystem;

namespace {

// `code` is -1 when the command did not end with a normal exit status.
struct GameRun {
    int code = -1;
    std::string out;
};

// Runs the game through the shell and blocks until it ends. `args` goes in unquoted, so paths in
// it must hold no spaces or shell characters. Every run in a folder overwrites the same `out.txt`,
// which is why the text is copied into the result.
GameRun game(const std::string& args, const fs::path& folder) {
    const fs::path out = folder / "out.txt";
    const std::string command = std::string(LAPAKRIA_BIN) + " " + args + " > " + out.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(out);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(std::istreambuf_iterator<char>(in), {})};
}

/// The summary line without its wall-clock figures.
std::string summary(const std::string& out) {
    std::smatch m;
    // The two groups leave out what depends on the machine's speed: `sim_seconds=60 frames=3630
    // wall_seconds=2 realtime_x=30 rest` becomes `sim_seconds=60 frames=3630 rest`. Without a
    // match the whole output is returned, so a failed comparison shows it.
    if (!std::regex_search(out, m, std::regex("summary: (sim_seconds=\\S+ frames=\\S+) wall_seconds=\\S+ realtime_x=\\S+ (.*)")))
        return "no summary in: " + out;
    return m[1].str() + " " + m[2].str();
}

class ReplayCommandTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test here first records a play of
    // its own in its own folder. The result is only stored; a test that depends on it has to check
    // `recorded_.code`.
    ReplayCommandTest() {
        std::ofstream(dir() / "play.txt") << "run 20\nhold d\nstep 30\nrelease d\npref set duit float 250\nrun 40\nquit\n";
        recorded_ = game("--headless --autoplay --seed 9 --script " + (dir() / "play.txt").string() + " --data-dir " +
                         (dir() / "a").string() + " --record " + rec().string(), dir());
    }
    fs::path dir() const { return folder_.path(); }
    fs::path rec() const { return dir() / "play.rec"; }
    // `folder` must be new or empty for each replay, since the game refuses to replay into a data
    // folder that is in use.
    GameRun replay(const fs::path& file, const std::string& folder) {
        return game("--headless --replay " + file.string() + " --data-dir " + (dir() / folder).string(), dir());
    }
    testing_support::TempFolder folder_;
    GameRun recorded_;
};

TEST_F(ReplayCommandTest, AReplayEndsWithTheRecordedSummaryLine) {
    ASSERT_EQ(recorded_.code, 0) << recorded_.out;
    const GameRun replayed = replay(rec(), "b");
    EXPECT_EQ(replayed.code, 0) << replayed.out;
    EXPECT_EQ(summary(replayed.out), summary(recorded_.out));
    // The script runs 20 + 40 seconds, 3600 frames at 60 a second, and steps 30 more: 3630.
    // Changing the script in the fixture changes these figures.
    EXPECT_NE(replayed.out.find("replay: matched its recording (3630 frames, 31 checks)"), std::string::npos) << replayed.out;
    // What the quit saved is the same, file for file.
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    size_t files = 0;
    for (const auto& f : fs::recursive_directory_iterator(dir() / "a")) {
        // The lock file is no part of the saved state. A file absent from `b` reads as empty, and
        // so differs from any original with content.
        if (f.path().filename() == ".lock" || !f.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(read(f.path()), read(dir() / "b" / fs::relative(f.path(), dir() / "a"))) << f.path();
    }
    // Keeps the loop from passing on an empty or nearly empty folder.
    EXPECT_GT(files, 5u);
}

TEST_F(ReplayCommandTest, ACutRecordingPlaysToItsLastWholeFrame) {
    std::string bytes;
    {
        std::ifstream in(rec(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Two thirds of the bytes is an arbitrary place that may fall inside a frame; the replay has
    // to stop before such a remainder and still exit with 0.
    std::ofstream(dir() / "cut.rec", std::ios::binary) << bytes.substr(0, bytes.size() * 2 / 3);
    const GameRun replayed = replay(dir() / "cut.rec", "c");
    EXPECT_EQ(replayed.code, 0) << replayed.out;
    EXPECT_NE(replayed.out.find("replay: the recording was cut short"), std::string::npos) << replayed.out;
    EXPECT_EQ(replayed.out.find("drifted"), std::string::npos) << replayed.out;
}

TEST_F(ReplayCommandTest, AGameKilledWhileRecordingLeavesAPlayThatReplaysToItsLastFrames) {
    const fs::path file = dir() / "killed.rec";
    // Forked directly instead of using `game`, which would block until the end and give no process
    // id to kill.
    const pid_t pid = ::fork();
    if (pid == 0) {
        const std::string data = (dir() / "k").string(), out = file.string();
        ::execl(LAPAKRIA_BIN, LAPAKRIA_BIN, "--headless", "--autoplay", "--seconds", "100000", "--data-dir", data.c_str(),
                "--record", out.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Killed without warning once some seconds of play are on disk.
    auto size = [&] {
        // The file may not exist yet while the game starts up; the error code turns that into size
        // 0 instead of an exception.
        std::error_code ec;
        const auto n = fs::file_size(file, ec);
        return ec ? 0 : n;
    };
    // Waits at most 600 times 100 ms, about a minute, for 30000 bytes. SIGKILL cannot be caught,
    // so the game gets no chance to finish the file.
    for (int i = 0; i < 600 && size() < 30000; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    // Tells a game that recorded too little in time from a replay that went wrong.
    ASSERT_GE(size(), 30000u);
    const GameRun replayed = replay(file, "after-kill");
    EXPECT_EQ(replayed.code, 0) << replayed.out;
    EXPECT_NE(replayed.out.find("replay: the recording was cut short"), std::string::npos) << replayed.out;
    EXPECT_EQ(replayed.out.find("drifted"), std::string::npos) << replayed.out;
}

TEST_F(ReplayCommandTest, RefusalsSayWhyInOneLine) {
    std::ofstream(dir() / "note.txt") << "not a recording at all\n";
    fs::create_directories(dir() / "used");
    // A single file is enough to make the folder count as used.
    std::ofstream(dir() / "used" / "prefs.json") << "{}";
    const struct { std::string args; std::string says; } cases[] = {
        {"--replay " + (dir() / "note.txt").string(), "cannot replay " + (dir() / "note.txt").string() + ": not a Lapakria recording"},
        {"--replay " + (dir() / "missing.rec").string(), "cannot replay"},
        {"--replay " + rec().string() + " --data-dir " + (dir() / "used").string(), "is not empty"},
        {"--replay " + rec().string() + " --seed 3", "--replay plays what the recording holds: drop --seed"},
        {"--replay " + rec().string() + " --record x.rec", "choose one of --record and --replay"},
        // Its own data folder: the default one may be held by another game on this machine.
        {"--record " + (dir() / "no" / "such" / "x.rec").string() + " --data-dir " + (dir() / "own").string(),
         "cannot record to"},
    };
    // The fixture's recording is a real one, so the cases that use `rec()` are refused for their
    // folder or flags and not for the file.
    for (const auto& c : cases) {
        const GameRun r = game("--headless " + c.args, dir());
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    }
}

} // namespace
