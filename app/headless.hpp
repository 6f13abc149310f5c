#pragma once
#include "app/options.hpp"

/// Runs the game without a window; returns the exit code.
int runHeadless(const Options& options);
