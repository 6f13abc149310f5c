#pragma once
// The command console: a text interface to the running world, the same for
// scripts (--script) and the in-window console. Every command answers with
// one line or a short block; a bad command answers an error and changes nothing.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

class Scene;
class SceneObject;

/// Thrown by a command handler for a bad argument; nothing has been changed.
struct ConsoleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Console {
public:
    using Args = std::vector<std::string>;
    using Handler = std::function<std::string(const Args&)>;
    struct Result {
        bool ok = true;
        std::string text;
    };
    /// How a script ended.
    struct ScriptEnd {
        int failures = 0;        ///< commands that answered an error
        std::string readError;   ///< the source could not be read to its end, or empty
    };

    /// The most frames one `step` or `run` may take: a longer run would hold
    /// the window for seconds; scripts split it into several commands.
    static constexpr long kMaxFramesPerCommand = 36000;
    /// The longest script line, in bytes.
    static constexpr size_t kMaxLineBytes = 64 * 1024;

    /// `stepFrame` runs one frame of the game at its fixed step.
    Console(Scene& scene, std::function<void()> stepFrame, double frameSeconds);

    /// Adds a command; one whose usage is empty refuses any argument.
    void add(const std::string& name, const std::string& usage, Handler handler);
    Result execute(const std::string& line);
    /// Runs every line of `in`. With stopOnError the first failure ends the
    /// script; a line longer than kMaxLineBytes or a read error always does.
    ScriptEnd runScript(std::istream& in, std::ostream& out, bool stopOnError);
    /// A check that ends long runs and scripts early (a signal to stop).
    void setStopCheck(std::function<bool()> stop) { stopCheck_ = std::move(stop); }
    bool stopRequested() const;
    /// Sees every line before it runs (a recorder keeps them).
    void setLineObserver(std::function<void(const std::string&)> observer) { lineObserver_ = std::move(observer); }

    // Argument helpers for handlers: they throw ConsoleError on bad input.
    /// A finite number within the float range.
    static float toFloat(const std::string& s);
    /// A whole number within [lo, hi].
    static long toInt(const std::string& s, long lo = -2147483648L, long hi = 2147483647L);
    /// Exactly `n` arguments (or from `n` to `most`).
    static void expectArgs(const Args& a, size_t n, size_t most = 0);
    SceneObject& object(const std::string& name) const;

private:
    void addBuiltins();
    void addPrefCommand();
    void addInputCommands();
    std::string runFrames(long frames);
    struct Command {
        std::string usage;
        Handler handler;
    };
    Scene& scene_;
    std::function<void()> stepFrame_;
    double frameSeconds_;
    std::function<bool()> stopCheck_;
    std::function<void(const std::string&)> lineObserver_;
    std::map<std::string, Command> commands_;
    uint64_t soundsSeen_ = 0;
};

} // namespace eng
