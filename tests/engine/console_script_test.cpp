// Scripts and long runs through the console: bounded lines, bounded runs,
// and a stop request that ends both.
#include <gtest/gtest.h>
#include <sstream>

#include "engine/console.hpp"
#include "tests/support/test_world.hpp"

using eng::Console;

namespace {

// Feeds text commands to a Console and watches how many frames it runs and what it writes. The
// frame callback only raises a counter, so the stop check can read that same counter. execute
// takes one command and answers through ok, while runScript reads lines from a stream and returns
// a failure count and a read error text.
class ConsoleScriptTest : public testing_support::TestWorld {
protected:
    Console console{scene(), [this] { ++frames; }, kFrame};
    long frames = 0;
};

TEST_F(ConsoleScriptTest, RunsStopAtTheStatedLimit) {
    EXPECT_TRUE(console.execute("step " + std::to_string(Console::kMaxFramesPerCommand)).ok);
    EXPECT_EQ(frames, Console::kMaxFramesPerCommand);
    frames = 0;
    EXPECT_TRUE(console.execute("run 720").ok);   // the limit in seconds at this frame step
    // 36000 frames in 720 seconds is 0.02 seconds a frame. The further 0.1 second below would be 5
    // frames too many, and is refused rather than cut short.
    EXPECT_EQ(frames, 36000);
    EXPECT_FALSE(console.execute("run 720.1").ok);
    EXPECT_FALSE(console.execute("step " + std::to_string(Console::kMaxFramesPerCommand + 1)).ok);
}

TEST_F(ConsoleScriptTest, AStopRequestEndsALongRunAndTheScript) {
    console.setStopCheck([this] { return frames >= 100; });
    std::istringstream in("step 1000\nstep 1000\n");
    std::ostringstream out;
    auto end = console.runScript(in, out, false);
    // The check turns true at the hundredth frame, so the first step ends there, yet still answers
    // ok and counts as no failure.
    EXPECT_EQ(frames, 100);
    EXPECT_EQ(out.str(), "ok time=0\n") << "the second line never runs";
    EXPECT_EQ(end.failures, 0);
}

TEST_F(ConsoleScriptTest, OverlongLinesEndTheScriptWithAClearErrorWhateverTheirEnd) {
    struct Case { const char* name; std::string text; bool readError; int failures; std::string out; };
    const std::string longLine(Console::kMaxLineBytes + 1, 'x');
    // The words before the value, with their spaces, take 18 bytes, so the whole line is exactly
    // kMaxLineBytes long.
    const std::string fullLine = "pref set k string " + std::string(Console::kMaxLineBytes - 18, 'y');
    const Case cases[] = {
        {"no line end at all", longLine, true, 1, ""},
        {"a long line, then more", "time\n" + longLine + "\ntime\n", true, 1, "time=0 frames=0 scale=1\n"},
        {"exactly the limit", fullLine + "\npref get k\n", false, 0, "ok\n"},
        {"a last line without its end", "time", false, 0, "time=0 frames=0 scale=1\n"},
        {"carriage returns", "time\r\ntime\r\n", false, 0, "time=0 frames=0 scale=1\ntime=0 frames=0 scale=1\n"},
        {"a NUL byte", std::string("ti\0me\n", 6), false, 1, ""},
    };
    for (auto& c : cases) {
        std::istringstream in(c.text);
        std::ostringstream out;
        auto end = console.runScript(in, out, false);
        EXPECT_EQ(!end.readError.empty(), c.readError) << c.name << ": " << end.readError;
        EXPECT_EQ(end.failures, c.failures) << c.name;
        if (c.readError) {
            EXPECT_NE(out.str().find("longer than"), std::string::npos) << c.name;
            EXPECT_LT(out.str().size(), 4096u) << c.name << ": the overlong line is not echoed";
        } else if (c.failures == 0) {
            // Only the start is compared: the case at the limit lists just the first ok, not what
            // pref get answers.
            EXPECT_EQ(out.str().substr(0, c.out.size()), c.out) << c.name;
        }
    }
}

} // namespace
