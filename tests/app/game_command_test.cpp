// The game command as a process: stopping by signal, a data folder held by
// one game at a time, scripts that cannot be read.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/prefs.hpp"
#include "tests/support/test_world.hpp"

namespace fs = std::filesystem;
using testing_support::TempFolder;

namespace {

/// A running `lapakria --headless` fed through a pipe, its output in a file.
class GameProcess {
public:
    // Starts the game as a child process with both its output streams in `outFile`, which a test
    // can read while the game still runs. The default arguments make the game take its script from
    // standard input, which is the pipe that `send` writes to.
    GameProcess(const fs::path& dataDir, const fs::path& outFile, std::vector<std::string> extra = {"--script", "-"}) {
        int in[2];
        EXPECT_EQ(::pipe(in), 0);
        pid_ = ::fork();
        // The child's branch. `execv` returns only if it failed; `_exit(127)` then ends the child
        // at once, so it never runs the rest of the tests as a second copy.
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            // One opened file serves both streams, so they share a write position and cannot
            // overwrite each other. Truncating matters where cases reuse the same path: each sees
            // just its own output.
            const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::close(in[1]);
            std::vector<std::string> args = {LAPAKRIA_BIN, "--headless", "--data-dir", dataDir.string()};
            args.insert(args.end(), extra.begin(), extra.end());
            // These pointers lead into the strings of `args`, so that list must be complete before
            // they are taken and stay untouched until `execv`.
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        input_ = in[1];
    }
    ~GameProcess() {
        if (input_ >= 0) ::close(input_);
        // Once waited for, the process id may belong to another process, so `waited_` keeps the
        // destructor from killing it. A test that stops early leaves no game behind.
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            wait();
        }
    }
    // The line must bring its own newline. A short write counts as a failure, but the assertion
    // leaves just this function, not the test that called it.
    void send(const std::string& line) { ASSERT_EQ(::write(input_, line.data(), line.size()), ssize_t(line.size())); }
    void signal(int sig) { ::kill(pid_, sig); }
    /// The exit code (128 + the signal for a signal the game took).
    int wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        waited_ = true;
        // The offset of 1000 keeps the two endings apart: a game that catches SIGTERM (15) and
        // exits by itself gives 143, one struck down by it gives 1015.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    bool waited_ = false;
};

// A file that does not exist yet reads as an empty string, so polling may begin before the game
// has written anything.
std::string contents(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Polls `ok` every 20 ms. The condition is tried before the clock is looked at, so it runs at
// least once even with no time left.
template <class Pred>
bool within(double seconds, Pred ok) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!ok()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(GameCommand, StopSignalsSaveAndEndTheGameCleanlyWhileItWaitsOnItsScript) {
    for (int sig : {SIGTERM, SIGINT}) {
        TempFolder data;
        const fs::path out = data.path() / "out.txt";
        GameProcess game(data.path() / "game", out);
        game.send("pref set x float 7\n");
        // The script now waits on its input: no frame runs, yet the value reaches the disk.
        EXPECT_TRUE(within(60, [&] { return eng::PreferenceStore(data.path() / "game" / "prefs.json").getFloat("x") == 7; }))
            << contents(out);
        game.send("step 2\n");
        // The signal waits for this reply, and the input pipe stays open, so it is the signal that
        // ends the game and not the end of its script.
        EXPECT_TRUE(within(30, [&] { return contents(out).find("ok time=") != std::string::npos; })) << contents(out);
        game.signal(sig);
        EXPECT_EQ(game.wait(), 128 + sig) << contents(out);
        EXPECT_NE(contents(out).find("progress saved"), std::string::npos) << contents(out);
        EXPECT_FALSE(fs::exists(data.path() / "game" / "prefs.json.tmp"));
        EXPECT_TRUE(fs::exists(data.path() / "game" / "saveAn2.count0")) << "the world is saved with the rest";
    }
}

TEST(GameCommand, ASecondGameOnTheSameDataFolderSaysSoAndRefusesToStart) {
    TempFolder data;
    GameProcess first(data.path(), data.path() / "first.txt");
    first.send("pref set x float 1\n");
    // The preference file shows that the first game is up and using the folder. Without this wait
    // the second could get there first and the roles would swap.
    ASSERT_TRUE(within(60, [&] { return fs::exists(data.path() / "prefs.json"); })) << contents(data.path() / "first.txt");
    GameProcess second(data.path(), data.path() / "second.txt", {"--seconds", "1"});
    EXPECT_EQ(second.wait(), 5);
    EXPECT_NE(contents(data.path() / "second.txt").find("another game is already running"), std::string::npos)
        << contents(data.path() / "second.txt");
    // The refused start must not have disturbed the first game: it still reads its script and ends
    // normally.
    first.send("quit\n");
    EXPECT_EQ(first.wait(), 0);
}

TEST(GameCommand, ScriptsThatCannotBeReadAreClearErrors) {
    TempFolder data;
    const fs::path unending = data.path() / "unending.txt";
    std::ofstream(unending) << std::string(200000, 'x');
    struct Case { std::vector<std::string> args; int code; const char* says; };
    const Case cases[] = {
        {{"--script", data.path().string()}, 2, "it is a folder"},
        {{"--script", (data.path() / "missing").string()}, 2, "No such file"},
        {{"--script", unending.string()}, 2, "longer than"},
    };
    // The cases can share one data folder because `wait` sees each game ended before the next one
    // starts.
    for (auto& c : cases) {
        const fs::path out = data.path() / "out.txt";
        GameProcess game(data.path() / "game", out, c.args);
        EXPECT_EQ(game.wait(), c.code) << c.args[1] << ": " << contents(out);
        EXPECT_NE(contents(out).find(c.says), std::string::npos) << contents(out);
    }
}

TEST(GameCommand, DeveloperTracesStayOutOfTheOutputUnlessAskedFor) {
    // A cigarette buyer sets off after a second and the quit saves: both
    // leave a trace, shown only with LAPAKRIA_DEBUG=1.
    for (const bool asked : {false, true}) {
        TempFolder data;
        const fs::path out = data.path() / "out.txt";
        // The child inherits the environment at the fork, so the variable is set just before it
        // and removed right after, which keeps it out of the next game.
        if (asked) ::setenv("LAPAKRIA_DEBUG", "1", 1);
        GameProcess game(data.path() / "game", out);
        ::unsetenv("LAPAKRIA_DEBUG");
        game.send("step 120\nquit\n");
        EXPECT_EQ(game.wait(), 0) << contents(out);
        // One comparison checks both ways: the trace must be there when asked for and absent when
        // not.
        for (const char* trace : {"otwBeliRokok", "Saved"})
            EXPECT_EQ(contents(out).find(trace) != std::string::npos, asked) << trace << " in:\n" << contents(out);
        if (!asked) {
            std::istringstream lines(contents(out));
            for (std::string line; std::getline(lines, line);)
                EXPECT_TRUE(line.rfind("ok", 0) == 0 || line.rfind("summary: ", 0) == 0) << line;
        }
    }
}

} // namespace
