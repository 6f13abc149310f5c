#pragma once
// Building blocks of the interface pages: a page is a shown or hidden object
// under a canvas, filled from a table of widgets.
#include <string>
#include <vector>

#include "engine/ui.hpp"

namespace eng {
class Behaviour;
class Scene;
class SceneObject;
}

namespace game::pages {

/// One button: its object's name (unique, the console presses it by name),
/// its text, its place and the operations it runs in order.
struct ButtonDesc {
    const char* name;
    std::string text;
    eng::UiRect rect;
    std::vector<eng::BoundOperation> onClick;
};

/// A page's backing: the picture of the town shows faintly through it.
inline constexpr eng::Color kPageColour{0.08f, 0.1f, 0.14f, 0.92f};
/// A page opened over another page is solid, so the one under it does not show through.
inline constexpr eng::Color kPageOverPageColour{0.08f, 0.1f, 0.14f, 1};

/// A page under `parent` with a backing image over `backing` (none when its size is 0).
eng::SceneObject* page(eng::Scene& scene, eng::SceneObject& parent, const char* name, bool shown,
                       eng::UiRect backing = {}, eng::Color color = kPageColour);
eng::TextLabel* label(eng::Scene& scene, eng::SceneObject& parent, const char* name, const std::string& text,
                      eng::UiRect rect, float fontSize = 18);
eng::SceneObject* button(eng::Scene& scene, eng::SceneObject& parent, const ButtonDesc& desc);
void buttons(eng::Scene& scene, eng::SceneObject& parent, const std::vector<ButtonDesc>& descs);
/// Moves the named page to the end of its parent's pages: drawn after them,
/// it lies over them and its veil covers them.
void bringToFront(eng::Scene& scene, const char* name);

} // namespace game::pages
