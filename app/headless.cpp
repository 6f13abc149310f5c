#include "app/headless.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/data_folder.hpp"
#include "engine/text.hpp"
#include "game/autoplay/shop_stats.hpp"
#include "game/core/uangSystem.hpp"
#include "game/session.hpp"

namespace {
/// money=... sold=... customers=..., the figures of a run.
std::string shopFigures(game::Session& session) {
    auto* money = session.scene().findFirst<game::uangSystem>();
    const auto& stats = game::ShopStats::current();
    return "money=" + eng::plainDecimal(money ? money->uang : 0) + " sold=" + std::to_string(stats.productsSold) +
           " customers=" + std::to_string(stats.customersServed);
}
}

int runHeadless(const Options& options) {
    game::SessionOptions so;
    so.seed = options.seed;
    so.autoplay = options.autoplay;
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
        const long perMinute = std::lround(60.0 / session.frameSeconds());
        for (long i = 0; i < frames && !scene.app().quitRequested(); ++i) {
            session.step();
            if (options.autoplay && (i + 1) % perMinute == 0)
                std::printf("progress: %s\n", shopFigures(session).c_str());
        }
    }
    session.quit();

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double sim = scene.time().time();
    std::printf("summary: sim_seconds=%s frames=%lld wall_seconds=%.2f realtime_x=%.0f %s\n",
                eng::plainDecimal(static_cast<float>(sim)).c_str(),
                static_cast<long long>(scene.time().frameCount()), wall, wall > 0 ? sim / wall : 0.0,
                shopFigures(session).c_str());
    if (failures && options.fatalErrors) return 3;
    return 0;
}
