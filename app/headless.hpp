#pragma once
#include "app/options.hpp"
#include "game/session.hpp"

/// The session a run of the game command starts with (seed, data folder).
game::SessionOptions sessionOptions(const Options& options);
/// Runs the --script commands, if any, counting the failed ones; false if the
/// script cannot be read.
bool runStartupScript(game::Session& session, const Options& options, int& failures);
/// Runs `seconds` of frames at the fixed step (or until the game quits);
/// with `progress`, a line of the shop's figures per simulated minute.
void simulateSeconds(game::Session& session, double seconds, bool progress = false);

/// How long `--autoplay` plays without `--seconds` (and without a script):
/// ten simulated minutes, a shop day from the first box to a busy shop.
inline constexpr double kDefaultAutoplaySeconds = 600;

/// money=... sold=... customers=..., the figures of a run.
std::string shopFigures(game::Session& session);
/// The run's closing line: "summary: sim_seconds=... frames=... wall_seconds=... realtime_x=..." and the figures.
void printSummary(game::Session& session, double wallSeconds);

/// Runs the game without a window (or replays a recording); returns the exit code.
int runHeadless(const Options& options);
