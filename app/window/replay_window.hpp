#pragma once
// Watching a recording in the window: the play as it happened, at its own
// pace. Space pauses and plays on, Right (or the full stop) steps one frame
// while paused, F switches fast-forward (four times as fast) on and off, Escape
// or closing the window stops watching. The window's title tells the frame;
// at the end the last picture stays for two seconds, then the window closes.
#include "app/window/frontend.hpp"
#include "app/window/game_window.hpp"
#include "game/session.hpp"

namespace frontend {

/// Plays the session's replay to its end (or until stopped); returns the exit code.
int watchReplay(Frontend& front, GameWindow& window, game::Session& session);

} // namespace frontend
