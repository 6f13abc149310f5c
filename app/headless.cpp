#include "app/headless.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/data_folder.hpp"
#include "engine/text.hpp"
#include "game/session.hpp"

bool runStartupScript(game::Session& session, const Options& options, int& failures) {
    failures = 0;
    if (options.script.empty()) return true;
    if (options.script == "-") {
        failures = session.console().runScript(std::cin, std::cout, options.fatalErrors);
        return true;
    }
    std::ifstream in(options.script);
    if (!in) {
        std::fprintf(stderr, "lapakria: cannot read script %s\n", options.script.c_str());
        return false;
    }
    failures = session.console().runScript(in, std::cout, options.fatalErrors);
    return true;
}

void simulateSeconds(game::Session& session, double seconds) {
    const long frames = std::lround(seconds / session.frameSeconds());
    for (long i = 0; i < frames && !session.scene().app().quitRequested(); ++i) session.step();
}

game::SessionOptions sessionOptions(const Options& options) {
    game::SessionOptions so;
    so.seed = options.seed;
    so.dataDir = options.dataDir.empty() ? eng::defaultDataFolder("lapakria") : std::filesystem::path(options.dataDir);
    return so;
}

int runHeadless(const Options& options) {
    game::Session session(sessionOptions(options));
    auto& scene = session.scene();

    const auto wallStart = std::chrono::steady_clock::now();
    int failures = 0;
    if (!runStartupScript(session, options, failures)) return 2;
    if (options.secondsGiven) simulateSeconds(session, options.seconds);
    session.quit();

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double sim = scene.time().time();
    std::printf("summary: sim_seconds=%s frames=%lld wall_seconds=%.2f realtime_x=%.0f\n",
                eng::plainDecimal(static_cast<float>(sim)).c_str(),
                static_cast<long long>(scene.time().frameCount()), wall, wall > 0 ? sim / wall : 0.0);
    if (failures && options.fatalErrors) return 3;
    return 0;
}
