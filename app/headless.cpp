/*
 * Plays the game without a window: the flags become a session, the startup script runs first, then
 * the simulated seconds, and the outcome becomes the exit code. runHeadless sets this order and
 * installs the stop handlers before the script, so that a signal can end a waiting read. The
 * handler leaves the signal in stopSignal, which the console's stop check reads; simulateSeconds
 * asks the console before each frame. The quit steps come next, then the summary, which a run
 * stopped by a signal goes without.
 */
#include "app/headless.hpp"

#include <chrono>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/data_folder.hpp"
#include "engine/safe_text.hpp"
#include "engine/text.hpp"
#include "game/autoplay/shop_stats.hpp"
#include "game/core/uangSystem.hpp"
#include "game/session.hpp"
#include "app/replay_run.hpp"

std::string shopFigures(game::Session& session) {
    auto* money = session.scene().findFirst<game::uangSystem>();
    const auto& stats = game::ShopStats::current();
    return "money=" + eng::plainDecimal(money ? money->uang : 0) + " sold=" + std::to_string(stats.productsSold) +
           " customers=" + std::to_string(stats.customersServed);
}

void printSummary(game::Session& session, double wallSeconds) {
    auto& scene = session.scene();
    const double sim = scene.time().time();
    // A wall time of zero gives a factor of 0 instead of a division by zero; 600 simulated seconds
    // in 2 real ones print realtime_x=300.
    std::printf("summary: sim_seconds=%s frames=%lld wall_seconds=%.2f realtime_x=%.0f %s\n",
                eng::plainDecimal(static_cast<float>(sim)).c_str(),
                static_cast<long long>(scene.time().frameCount()), wallSeconds,
                wallSeconds > 0 ? sim / wallSeconds : 0.0, shopFigures(session).c_str());
    std::fflush(stdout);
}

namespace {
volatile std::sig_atomic_t stopSignal = 0;
pthread_t mainThread;
int emptyInput = -1;

/// A stop must end a script waiting on its input however the signal lands:
/// the input becomes an empty one, so a read not yet begun finds its end at
/// once, and a signal caught by another thread (the preferences' writer) is
/// passed on to the main thread, whose waiting read it interrupts.
extern "C" void onStopSignal(int sig) {
    // The flag is set before the input is swapped, so a read that ends because of the swap finds
    // the stop already recorded. A signal passed on to the main thread runs this again there,
    // where the thread test fails and the passing on stops.
    stopSignal = sig;
    if (emptyInput >= 0) dup2(emptyInput, STDIN_FILENO);
    if (!pthread_equal(pthread_self(), mainThread)) pthread_kill(mainThread, sig);
}

/// SIGTERM and SIGINT end a headless run between frames, through the quit
/// steps, so that nothing set is lost. No SA_RESTART: a script waiting on its
/// input stops waiting.
void catchStopSignals(game::Session& session) {
    // The handler reads both values, so they are filled in before sigaction installs it.
    mainThread = pthread_self();
    emptyInput = open("/dev/null", O_RDONLY | O_CLOEXEC);
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    session.console().setStopCheck([] { return stopSignal != 0; });
}

bool scriptEnded(const eng::Console::ScriptEnd& end, const Options& options, int& failures) {
    failures = end.failures;
    if (end.readError.empty()) return true;
    std::fprintf(stderr, "lapakria: script %s: %s\n", eng::printable(options.script).c_str(), end.readError.c_str());
    return false;
}
} // namespace

bool runStartupScript(game::Session& session, const Options& options, int& failures) {
    failures = 0;
    if (options.script.empty()) return true;
    if (options.script == "-")
        return scriptEnded(session.console().runScript(std::cin, std::cout, options.fatalErrors), options, failures);
    std::error_code ec;
    // A folder is tested for by itself, because opening one for reading can succeed on POSIX
    // systems and fail only at the first read.
    const bool folder = std::filesystem::is_directory(options.script, ec);
    std::ifstream in(options.script, std::ios::binary);
    if (folder || !in) {
        std::fprintf(stderr, "lapakria: cannot read script %s: %s\n", eng::printable(options.script).c_str(),
                     folder ? "it is a folder" : std::strerror(errno));
        return false;
    }
    return scriptEnded(session.console().runScript(in, std::cout, options.fatalErrors), options, failures);
}

void simulateSeconds(game::Session& session, double seconds, bool progress) {
    // Rounding absorbs the division's error: 0.3 / 0.1 comes out just under 3 in doubles, and
    // cutting it off would drop a frame. With a step of 0.02, 90 seconds are 4500 frames and a
    // progress line comes after frame 3000.
    const long frames = std::lround(seconds / session.frameSeconds());
    const long perMinute = std::lround(60.0 / session.frameSeconds());
    for (long i = 0; i < frames && !session.console().stopRequested(); ++i) {
        session.step();
        if (progress && (i + 1) % perMinute == 0) std::printf("progress: %s\n", shopFigures(session).c_str());
    }
}

game::SessionOptions sessionOptions(const Options& options) {
    game::SessionOptions so;
    so.seed = options.seed;
    so.autoplay = options.autoplay;
    so.phone = options.phone;
    game::phoneRigFromName(options.phoneRig.c_str(), so.phoneRig);
    so.dataDir = options.dataDir.empty() ? eng::defaultDataFolder("lapakria") : std::filesystem::path(options.dataDir);
    so.recordFile = options.record;
    so.gameVersion = kVersion;
    return so;
}

int runHeadless(const Options& options) {
    if (!options.replay.empty()) return runReplayHeadless(options);
    game::Session session(sessionOptions(options));

    catchStopSignals(session);
    const auto wallStart = std::chrono::steady_clock::now();
    int failures = 0;
    if (!runStartupScript(session, options, failures)) return 2;
    // --seconds 0 still counts as given, so --autoplay --seconds 0 plays no frames rather than the
    // default 600 seconds. With a script, autoplay adds no time of its own.
    if (options.secondsGiven) simulateSeconds(session, options.seconds, options.autoplay);
    else if (options.autoplay && options.script.empty()) simulateSeconds(session, kDefaultAutoplaySeconds, true);
    if (stopSignal) session.requestQuit();   // a stop by signal is the player's quit: everything is kept
    session.quit();
    if (stopSignal) {
        std::fprintf(stderr, "lapakria: stopped by %s; progress saved\n", stopSignal == SIGTERM ? "SIGTERM" : "SIGINT");
        // The shell's convention for an end by signal: SIGINT (2) gives 130, SIGTERM (15) gives
        // 143.
        return 128 + stopSignal;
    }

    printSummary(session, std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count());
    // Failed commands change the exit code only under --fatal-errors; without it the run still
    // ends with 0.
    if (failures && options.fatalErrors) return 3;
    return 0;
}
