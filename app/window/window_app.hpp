#pragma once
// The windowed game command: play in a window (the default), take one
// screenshot (--screenshot FILE) or measure frames per second (--bench-frames N).
#include "app/options.hpp"

namespace frontend {

/// Runs the game with a window; returns the exit code. Where no window can be
/// opened it says so in one line, naming the headless mode, and returns 4.
int runWindowed(const Options& options);

} // namespace frontend
