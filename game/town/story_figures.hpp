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

/// The looks the story's people share: the gang in purple, the boss with
/// dark glasses, the deputy in yellow (seated until he joins).
namespace people {
inline const eng::Color kSkin{0.86f, 0.66f, 0.5f, 1}, kSkinDark{0.62f, 0.44f, 0.3f, 1};
inline const eng::Color kBlackHair{0.08f, 0.06f, 0.05f, 1};
inline const eng::Color kGangJacket{0.4f, 0.14f, 0.55f, 1};
inline const FigureLook kBossLook{kGangJacket, {0.1f, 0.1f, 0.12f, 1}, kSkinDark, kBlackHair, 1.05f, true, true};
inline const FigureLook kDeputyLook{{0.85f, 0.7f, 0.2f, 1}, {0.2f, 0.25f, 0.45f, 1}, kSkin, {0.3f, 0.18f, 0.1f, 1}, 1, false, false, true};
inline const FigureLook kDeputyStanding{kDeputyLook.shirt, kDeputyLook.trousers, kSkin, kDeputyLook.hair, 1, false, true};
} // namespace people

struct Figure {
    eng::SceneObject* root = nullptr;
    eng::TextLabel* chat = nullptr;   ///< the speech label over the head
    eng::SceneObject* body = nullptr;   ///< the figure itself, under the root's volume and label
};

/// A figure named `name` standing at `foot`, facing `yaw` degrees, with its
/// label showing `text`, shown or hidden.
Figure addFigure(eng::Scene& scene, const std::string& name, eng::Vec3 foot, float yaw, const FigureLook& look,
                 const std::string& text, bool shown);

/// One more person of a group that talks through `root`'s label and volume:
/// a body at `offset` from the root, turned `yaw` degrees from it.
void addCompanion(eng::Scene& scene, eng::SceneObject& root, eng::Vec3 offset, float yaw, const FigureLook& look);

} // namespace game::story_town
