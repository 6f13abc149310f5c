#pragma once
// The story's people: a standing figure with a recognisable look, a speech
// label over its head and a trigger volume around it on the "Ignore Raycast"
// layer, so the hand's ray looks through it.
#include <string>

#include "engine/math.hpp"

namespace eng {
class Scene;
class SceneObject;
class TextLabel;
}

namespace game::story_town {

/// What makes a story character known at a glance.
struct FigureLook {
    eng::Color shirt, trousers, skin, hair;
    float scale = 1;           ///< children are smaller
    bool sunglasses = false;   ///< the gang boss's mark
    bool headband = false;     ///< the gang's purple band
    bool seated = false;       ///< sits on a bench at knee height, facing forward
};

struct Figure {
    eng::SceneObject* root = nullptr;
    eng::TextLabel* chat = nullptr;   ///< the speech label over the head
};

/// One more person under a figure (a pair sharing one label and volume),
/// standing at `offset` from the figure's foot.
void addPerson(eng::Scene& scene, eng::SceneObject& figure, const FigureLook& look, eng::Vec3 offset);

/// A figure named `name` standing at `foot`, facing `yaw` degrees, with its
/// label showing `text`, shown or hidden.
Figure addFigure(eng::Scene& scene, const std::string& name, eng::Vec3 foot, float yaw, const FigureLook& look,
                 const std::string& text, bool shown);

} // namespace game::story_town
