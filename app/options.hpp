#pragma once
// The game command's flags.
#include <cstdint>
#include <optional>
#include <string>

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;        ///< print the game's version and stop
    double seconds = 0;          ///< simulated seconds (0: until quit or end of script)
    bool secondsGiven = false;
    uint64_t seed = 1;
    std::string dataDir;         ///< empty: the per-user data folder
    std::string script;          ///< console commands; "-" is standard input
    bool fatalErrors = false;    ///< the first failed script command ends the run
    bool autoplay = false;
    bool phone = false;          ///< the phone's controls (touch rig, on-screen buttons)
    std::string phoneRig = "first";   ///< which touch rig: "first", "third" or "body"
    std::string screenshot;      ///< window: one 1280x720 picture to this PNG after --seconds
    int benchFrames = 0;         ///< window: this many frames, then the frames per second
    bool smokeTest = false;      ///< window: scripted key events, then close (a hidden test flag)
    std::string record;          ///< record the play into this file
    std::string replay;          ///< play this recording back (into a fresh --data-dir)
};

/// Parses argv; on a bad flag returns nothing and fills `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
extern const char* kUsage;
/// The game's version, as `--version` prints it.
extern const char* kVersion;
