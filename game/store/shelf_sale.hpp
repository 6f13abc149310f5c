#pragma once
// Selling from shelves: a thing resting on a shelf surface is for sale, which
// is nothing more than its tag "produk"; whoever destroys it then sells it.
#include <optional>

namespace eng {
class Scene;
class SceneObject;
}

namespace game {

/// A contact with a shelf surface began (for sale) or ended (loose again);
/// contacts with anything else change nothing.
void retagOnShelfContact(eng::SceneObject& self, const eng::SceneObject& other, bool began);

/// True while the thing is tagged for sale.
bool isForSale(const eng::SceneObject& thing);

/// A sale at destruction: adds the amount (none for an id without a price)
/// to the money and raises the sale message in either case.
void paySale(eng::Scene& scene, std::optional<float> amount);

} // namespace game
