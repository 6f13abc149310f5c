#include "app/headless.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/data_folder.hpp"
#include "engine/text.hpp"
#include "game/session.hpp"

int runHeadless(const Options& options) {
    game::SessionOptions so;
    so.seed = options.seed;
    so.dataDir = options.dataDir.empty() ? eng::defaultDataFolder("lapakria") : std::filesystem::path(options.dataDir);
    game::Session session(so);
    auto& scene = session.scene();

    const auto wallStart = std::chrono::steady_clock::now();
    int failures = 0;
    if (!options.script.empty()) {
        if (options.script == "-") {
            failures = session.console().runScript(std::cin, std::cout, options.fatalErrors);
        } else {
            std::ifstream in(options.script);
            if (!in) {
                std::fprintf(stderr, "lapakria: cannot read script %s\n", options.script.c_str());
                return 2;
            }
            failures = session.console().runScript(in, std::cout, options.fatalErrors);
        }
    }
    if (options.secondsGiven) {
        const long frames = std::lround(options.seconds / session.frameSeconds());
        for (long i = 0; i < frames && !scene.app().quitRequested(); ++i) session.step();
    }
    session.quit();

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double sim = scene.time().time();
    std::printf("summary: sim_seconds=%s frames=%lld wall_seconds=%.2f realtime_x=%.0f\n",
                eng::plainDecimal(static_cast<float>(sim)).c_str(),
                static_cast<long long>(scene.time().frameCount()), wall, wall > 0 ? sim / wall : 0.0);
    if (failures && options.fatalErrors) return 3;
    return 0;
}
