#pragma once
// The gang base south of the street and the pair in front of the shop: the
// base's shelter, its three story characters with throw-in volumes, and the
// pair's figure, wired into the chapter registry.
#include "engine/math.hpp"

namespace eng { class Scene; }

namespace game {

class CHAPTER1;

/// Where the gang base stands: the middle of its floor, at ground level.
inline const eng::Vec3 kGangBase{-332.0f, 5.2f, -523.5f};

/// The base boss's speech label, which stays at the base when his figure leaves.
inline constexpr const char* kBossLabelName = "ChatTarnoDiMarkas";

/// Builds the base and its characters, wired into the registry; call once
/// the base boss's figure stands.
void buildGangBase(eng::Scene& scene, CHAPTER1& chapter);

} // namespace game
