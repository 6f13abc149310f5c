#pragma once
// The shop computer: the machine on the counter, the zone in front of it,
// its desktop with the pages it opens (the buying page among them), the
// shop's open and close buttons, and the closed banner outside the door.
namespace eng {
class Scene;
class SceneObject;
}

namespace game {

class BukaTutupScript;
class UiPCSystem;
class PlayerZones;

/// The desktop's entry to the trader's video page, hidden until the story shows it.
inline constexpr const char* kTraderEntryName = "TombolKemalSlebew";

/// Builds the computer, its zone and its desktop under `canvas`.
UiPCSystem* buildShopComputer(eng::Scene& scene, eng::SceneObject& canvas, BukaTutupScript& shopSwitch);
/// Gives the player's body its zone behaviour, wired to the desktop and the
/// pages that exist; call once the menu's pages stand.
PlayerZones* wirePlayerZones(eng::Scene& scene, eng::SceneObject& body);

} // namespace game
