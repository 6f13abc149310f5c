#pragma once
// The phone's floating stick, drawn: while a finger walks, a ring stands
// where it landed and a knob sits where it is now (kept within the ring),
// with the dead zone faintly inside. The walk itself is the touch
// controller's; this only shows it.
#include <glm/vec2.hpp>

namespace game { class PlayerController; }

namespace frontend {

struct StickPicture {
    bool shown = false;
    glm::vec2 base{0};      ///< the ring's centre, in display points from the top left
    glm::vec2 knob{0};      ///< the knob's centre, likewise
    float radius = 0;       ///< the ring's radius, display points
    float deadZone = 0;     ///< the dead zone's radius, display points
    bool walking = false;   ///< the finger is beyond the dead zone
};

/// The ring's radius on a 720-point-high display.
inline constexpr float kStickRadius = 70;

/// The stick of `controller` (none: nothing shown) for a screen of `screen`
/// pixels (touch positions, y up) drawn on a display of `display` points (y down).
StickPicture touchStick(const game::PlayerController* controller, glm::vec2 screen, glm::vec2 display);
/// Draws it over the picture.
void drawTouchStick(const StickPicture& stick);

} // namespace frontend
