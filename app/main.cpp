// lapakria: the game command.
#include <cstdio>
#include <string>

#include "app/headless.hpp"
#include "app/options.hpp"
#include "engine/data_folder.hpp"
#include "engine/replay/recorder.hpp"
#if LAPAK_HAS_WINDOW
#include "app/window/window_app.hpp"
#endif

int main(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(argc, argv, error);
    // Flags are settled before a session exists, so a bad one costs no more than the usage text
    // and exit code 2. With both --version and --help, the version wins.
    if (!options) {
        std::fprintf(stderr, "lapakria: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options->version) {
        std::printf("lapakria %s\n", kVersion);
        return 0;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Data-folder and replay errors are caught here for the headless and the window run alike, so
    // either ends with one line on standard error and exit code 5 or 2.
    try {
        if (options->headless) return runHeadless(*options);
#if LAPAK_HAS_WINDOW
        return frontend::runWindowed(*options);
#else
        std::fputs("lapakria: this build has no window; to play without one run: lapakria --headless --autoplay\n", stderr);
        return 4;
#endif
    } catch (const eng::DataFolderInUse& e) {
        std::fprintf(stderr, "lapakria: %s\n", e.what());
        return 5;
    } catch (const eng::ReplayError& e) {
        std::fprintf(stderr, "lapakria: %s\n", e.what());
        return 2;
    }
}
