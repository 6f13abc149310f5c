#pragma once
// The busy shop: the autoplay's session with products resting on the shop's
// shelf boards and walkers in the streets and the shop, scaled by a factor
// (1: 240 products and 30 walkers). Shared by the benchmarks that run the
// whole game.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "game/session.hpp"

namespace bench {

/// A data folder of its own for one run, removed afterwards.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

/// Simulated seconds per wall-clock second of `frames` steps.
double realtimeMultiple(double simulatedSeconds, std::chrono::steady_clock::duration wall);

class BusyShop {
public:
    static constexpr int kProducts = 240;
    static constexpr int kWalkers = 30;

    /// The town with scale x kProducts products shelved and scale x kWalkers
    /// walkers sent, warmed up until the products rest.
    explicit BusyShop(int scale, uint64_t seed = 5);
    ~BusyShop();

    game::Session& session() { return *session_; }
    /// One simulated second of frames, then the walkers are topped up again.
    void runSecond();
    int placed() const { return placed_; }
    int walkers() const;
    size_t forSale() const;
    /// Rigid bodies in the world that are awake (not kinematic).
    int awakeBodies() const;

private:
    struct Mix;
    ScratchFolder data_;
    std::unique_ptr<game::Session> session_;
    std::unique_ptr<Mix> mix_;
    int scale_;
    int placed_ = 0;
    long framesPerSecond_ = 60;
};

} // namespace bench
