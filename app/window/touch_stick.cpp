/*
 * Works out the stick's picture from the controller's state, then draws it on ImGui's foreground
 * list. touchStick does the geometry without calling ImGui, and drawTouchStick needs only its
 * result. Neither keeps anything between frames.
 */
#include "app/window/touch_stick.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <imgui.h>

#include "game/player/PlayerController.hpp"

namespace frontend {

StickPicture touchStick(const game::PlayerController* c, glm::vec2 screen, glm::vec2 display) {
    StickPicture s;
    if (!c || c->leftFingerId == -1 || !c->object()->activeInHierarchy() || screen.x <= 0 || screen.y <= 0) return s;
    // For a screen 1440 high on a display 720 high the factor is 0.5, so a touch at y = 1000 is
    // placed at 720 - 500 = 220.
    const glm::vec2 toDisplay = display / screen;
    // Touches run y up from the bottom left; the display y down from the top left.
    auto place = [&](glm::vec2 p) { return glm::vec2(p.x * toDisplay.x, display.y - p.y * toDisplay.y); };
    s.shown = true;
    s.base = place(c->moveTouchStartPosition);
    s.radius = kStickRadius * display.y / 720;
    // This is an offset, not a position, so y is only negated and not measured from the display's
    // height.
    glm::vec2 offset{c->moveInput.x * toDisplay.x, -c->moveInput.y * toDisplay.y};
    const float length = glm::length(offset);
    // Shortens the offset but keeps its direction: with a radius of 70, an offset 100 long is
    // scaled by 0.7.
    if (length > s.radius) offset *= s.radius / length;
    s.knob = s.base + offset;
    // From the first frame on the controller holds the dead zone squared, in pixels.
    s.deadZone = std::sqrt(std::max(c->moveInputDeadZone, 0.0f)) * toDisplay.y;
    s.walking = c->isMoving;
    return s;
}

void drawTouchStick(const StickPicture& s) {
    if (!s.shown) return;
    ImDrawList* list = ImGui::GetForegroundDrawList();
    const ImVec2 base(s.base.x, s.base.y), knob(s.knob.x, s.knob.y);
    list->AddCircleFilled(base, s.radius, IM_COL32(20, 24, 30, 90), 48);
    list->AddCircle(base, s.radius, IM_COL32(255, 255, 255, 170), 48, 3);
    // A dead zone of one point or less would be hidden under the knob's centre, so no ring is
    // drawn for it.
    if (s.deadZone > 1) list->AddCircle(base, s.deadZone, IM_COL32(255, 255, 255, 70), 32, 1.5f);
    const float knobRadius = s.radius * 0.42f;
    list->AddCircleFilled(knob, knobRadius, s.walking ? IM_COL32(255, 214, 102, 230) : IM_COL32(235, 235, 235, 200), 32);
    list->AddCircle(knob, knobRadius, IM_COL32(0, 0, 0, 120), 32, 2);
}

} // namespace frontend
