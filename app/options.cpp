/*
 * Turns the command line into an Options value, or into one error message. parseOptions reads the
 * arguments once from left to right and checks each value as it is met. Combinations that cannot
 * work together are refused after the loop, so the order of the flags does not matter to those
 * checks. A value flag given twice keeps its last value. The usage text and the version string are
 * defined here too.
 */
#include "app/options.hpp"

#include "engine/parse_number.hpp"
#include "engine/safe_text.hpp"
#include "game/town/touch_rigs.hpp"

const char* kUsage =
    "usage: lapakria [flags]\n"
    "  --headless          run without a window (the default is the game window)\n"
    "  --seconds S         simulated seconds to run, at a fixed frame step\n"
    "  --seed N            seed of the game's random source\n"
    "  --data-dir DIR      persistent data folder (default: $LAPAKRIA_DATA_DIR or ~/.local/share/lapakria)\n"
    "  --script FILE       run console commands from FILE ('-' for standard input)\n"
    "  --autoplay          a scripted player plays the shop (600 s unless --seconds or --script)\n"
    "  --phone             phone controls: touch look and walk, on-screen buttons (the mouse is one finger)\n"
    "  --phone-rig R       the phone's rig: first (default), third (camera behind the body), body (rigid body)\n"
    "  --fatal-errors      stop at the first failing script command (exit 3)\n"
    "  --record FILE       record the play (seed, starting data, every frame's input) into FILE\n"
    "  --replay FILE       play a recording back, into a fresh --data-dir (default: a temporary one)\n"
    "  --screenshot FILE   window: after --seconds S, save one 1280x720 picture as a PNG\n"
    "  --bench-frames N    window: draw N frames as fast as possible and print frames per second\n"
    "  --version           the game's version\n"
    "  --help              this text\n";

const char* kVersion = LAPAK_VERSION;

namespace {
// Leaves out untouched on failure, so a caller tests the result before reading the number.
bool number(const char* s, double& out) {
    auto v = eng::parseDecimal(s);
    if (v) out = *v;
    return v.has_value();
}
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    std::string shapesPlay;   // a flag that a replay takes from its recording instead
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Only the last such flag is kept, and the error below names that one: --replay a --seed 3
        // --phone complains of --phone. --headless and --data-dir are not among them, since a
        // replay takes both.
        if (a == "--seed" || a == "--seconds" || a == "--script" || a == "--autoplay" || a == "--phone" ||
            a == "--phone-rig" || a == "--fatal-errors" || a == "--screenshot" || a == "--bench-frames" ||
            a == "--smoke-test")
            shapesPlay = a;
        // Takes the next argument as the flag's value and moves i past it, so the loop does not
        // read it as a flag. A leading dash is not looked at, which is what lets --script take -.
        // When this returns null, the error is already filled in.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) { error = a + " needs " + what; return nullptr; }
            return argv[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--fatal-errors") o.fatalErrors = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--smoke-test") o.smokeTest = true;
        else if (a == "--phone") o.phone = true;
        else if (a == "--phone-rig") {
            const char* v = value("first, third or body");
            if (!v) return std::nullopt;
            game::PhoneRig rig;
            // The name is checked here, while the error can still name the flag; sessionOptions
            // turns the stored name into a rig again and does not look at the result.
            if (!game::phoneRigFromName(v, rig)) { error = "--phone-rig: not first, third or body: " + eng::printable(v); return std::nullopt; }
            o.phoneRig = v;
            o.phone = true;
        }
        else if (a == "--seconds") {
            const char* v = value("a number of seconds");
            double d;
            if (!v) return std::nullopt;
            // number comes first in the chain because d has no value until it succeeds. Both ends
            // are allowed: 0 and 10000000 pass.
            if (!number(v, d) || d < 0 || d > 1e7) { error = "--seconds: not a number of seconds from 0 to 10000000: " + eng::printable(v); return std::nullopt; }
            o.seconds = d;
            o.secondsGiven = true;
        } else if (a == "--seed") {
            const char* v = value("a whole number");
            if (!v) return std::nullopt;
            auto s = eng::parseUnsigned(v);
            if (!s) { error = "--seed: not a whole number from 0 to 18446744073709551615: " + eng::printable(v); return std::nullopt; }
            o.seed = *s;
        } else if (a == "--data-dir") {
            const char* v = value("a folder");
            if (!v) return std::nullopt;
            // An empty name stands for the default folder in sessionOptions, so an unset shell
            // variable here would quietly open the player's own data.
            if (!*v) { error = "--data-dir: the folder name is empty"; return std::nullopt; }
            o.dataDir = v;
        } else if (a == "--script") {
            const char* v = value("a file or -");
            if (!v) return std::nullopt;
            if (!*v) { error = "--script: the file name is empty"; return std::nullopt; }
            o.script = v;
        } else if (a == "--record" || a == "--replay") {
            const char* v = value("a file");
            if (!v) return std::nullopt;
            // In Options an empty name means not asked for, so accepting one would drop the
            // recording or the replay without a word.
            if (!*v) { error = a + ": the file name is empty"; return std::nullopt; }
            (a == "--record" ? o.record : o.replay) = v;
        } else if (a == "--screenshot") {
            const char* v = value("a file name");
            if (!v) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--bench-frames") {
            const char* v = value("a number of frames");
            if (!v) return std::nullopt;
            auto n = eng::parseWhole(v);
            // The upper bound also keeps the count within an int for the cast.
            if (!n || *n < 1 || *n > 1000000) { error = "--bench-frames: not a frame count from 1 to 1000000: " + eng::printable(v); return std::nullopt; }
            o.benchFrames = static_cast<int>(*n);
        } else {
            error = "unknown flag: " + a;
            return std::nullopt;
        }
    }
    const bool windowOnly = !o.screenshot.empty() || o.benchFrames > 0 || o.smokeTest;
    if (o.headless && windowOnly) {
        error = "--screenshot, --bench-frames and --smoke-test need the window: drop --headless";
        return std::nullopt;
    }
    // Each term counts as 0 or 1, so --screenshot with --smoke-test adds up to 2 and is refused.
    if (!o.screenshot.empty() + (o.benchFrames > 0) + o.smokeTest > 1) {
        error = "choose one of --screenshot, --bench-frames and --smoke-test";
        return std::nullopt;
    }
    if (!o.replay.empty() && !o.record.empty()) {
        error = "choose one of --record and --replay";
        return std::nullopt;
    }
    if (!o.replay.empty() && !shapesPlay.empty()) {
        error = "--replay plays what the recording holds: drop " + shapesPlay;
        return std::nullopt;
    }
    return o;
}
