#pragma once
// Templates of the goods the shop handles: products, cigarette packs,
// shelves and the three furnishing kinds. Each carries its behaviour with its
// looks wired; copies are made by the sellers, boxes and the world store.
// Colliders and rigid bodies are added where the town puts physics in.
namespace eng {
class Scene;
class SceneObject;
}

namespace game {

/// A product (tag "out"): 26 looks, one per id, all hidden until the id shows one.
eng::SceneObject* makeProductTemplate(eng::Scene& scene);

/// A cigarette pack (tag "rokok"): kPackLooks looks, hidden by default.
eng::SceneObject* makePackTemplate(eng::Scene& scene);
inline constexpr int kPackLooks = 5;

/// A shelf (tag "rak"): 11 looks, each with its shelf surfaces tagged "rakProduk".
eng::SceneObject* makeShelfTemplate(eng::Scene& scene);

/// Budget PC goods (tag "out"): 10 materials.
eng::SceneObject* makeBudgetPcTemplate(eng::Scene& scene);

/// An art piece (tag "dekor"): 41 materials.
eng::SceneObject* makeArtPieceTemplate(eng::Scene& scene);

/// A decoration piece (tag "dekor"): Foto::kLooks looks, hidden by default.
eng::SceneObject* makeDecorTemplate(eng::Scene& scene);

/// A gaming PC (tag "dekor"): materials 1 to 5 and three model parts, of which
/// parts 1 and 2 are switched by the id.
eng::SceneObject* makeGamingPcTemplate(eng::Scene& scene);

} // namespace game
