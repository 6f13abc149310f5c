#pragma once
// The command console: a text interface to the running world, the same for
// scripts (--script) and the in-window console. Every command answers with
// one line or a short block; a bad command answers an error and changes nothing.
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

    /// `stepFrame` runs one frame of the game at its fixed step.
    Console(Scene& scene, std::function<void()> stepFrame, double frameSeconds);

    void add(const std::string& name, const std::string& usage, Handler handler);
    Result execute(const std::string& line);
    /// Runs every line of `in`; returns the number of failed commands. With
    /// stopOnError the first failure ends the script.
    int runScript(std::istream& in, std::ostream& out, bool stopOnError);

    // Argument helpers for handlers: they throw ConsoleError on bad input.
    static float toFloat(const std::string& s);
    static long toInt(const std::string& s);
    SceneObject& object(const std::string& name) const;

private:
    void addBuiltins();
    struct Command {
        std::string usage;
        Handler handler;
    };
    Scene& scene_;
    std::function<void()> stepFrame_;
    double frameSeconds_;
    std::map<std::string, Command> commands_;
    uint64_t soundsSeen_ = 0;
};

} // namespace eng
