#pragma once
// The menu's pages in the town: the main menu's buttons, the settings, the
// credits, the privacy notice, the update log, the black screen and the
// post-processing switch, wired into the scene's MenuSystem.
namespace eng { class Scene; }

namespace game {

class Blank;

/// Adds the pages once the interface shell (the menu and the play-time
/// controls) stands, then the paint shop and its page.
void buildMenuPages(eng::Scene& scene);

/// The black screen on a canvas of its own over every page: a full-screen
/// image, see-through until played, with its animator (off) and `Blank`.
Blank* buildBlackScreen(eng::Scene& scene);

} // namespace game
