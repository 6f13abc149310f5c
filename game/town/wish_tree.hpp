#pragma once
// The wishing tree north-west of the shop, and the scooter that rides from
// the street to its parking place beside the shop's door.
namespace eng { class Scene; }

namespace game {

/// Builds the tree (its gifts come from the world store's templates, so the
/// store must stand already), the parking place and then the scooter.
void buildWishTreeAndScooter(eng::Scene& scene);

} // namespace game
