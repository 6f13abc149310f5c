#pragma once
// The two cursor states of the game. Only the first-person controllers use
// these; everyone else frees and locks the cursor through Player.
namespace eng { class Application; }

namespace game {

/// Not locked, and shown (menus, pages with buttons).
void freeCursor(eng::Application& app);
/// Locked at the centre of the screen, and hidden (walking and looking).
void lockCursor(eng::Application& app);

} // namespace game
