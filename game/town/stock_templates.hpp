#pragma once
// The stock sellers of the town, ready to place: product boxes and the
// stands that sell them, the mop stand, the mop button, the item buttons of
// the stock ordering page and the shelf shop's buttons. Prices live here as
// data, tuned so that a box always earns more on the shelves than it costs
// and a young shop (300 at the first play) can afford its first shelves.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace eng {
class Scene;
class SceneObject;
}

namespace game {

class alatManager;
class beliProduk;
class jualAlat;
class rakJualBeli;
class SystemBeliBarang;

/// The price of a box of ten products of this id, or none for an unknown id.
std::optional<float> boxPrice(std::string_view productId);
/// A box of ten cigarette packs; the cigarette buyer pays 30 a pack.
inline constexpr float kPackBoxPrice = 180;
inline constexpr float kMopPrice = 75;
/// Shelf kinds "0", "1" and "2".
inline constexpr std::array<float, 3> kShelfPrices{60, 110, 180};

/// A product box (tag "barang", a falling body) that bursts into copies of
/// `productTemplate`.
eng::SceneObject* makeProductBoxTemplate(eng::Scene& scene, eng::SceneObject* productTemplate);
/// A box of cigarette packs: bursts into copies of `packTemplate`.
eng::SceneObject* makePackBoxTemplate(eng::Scene& scene, eng::SceneObject* packTemplate);

/// A product stand (tag "interaksi") selling boxes of `productId` at its
/// table price. Its volume is a trigger, so the box it delivers at its own
/// position falls out of it: place the stand above the floor.
beliProduk* makeProductStand(eng::Scene& scene, eng::SceneObject* boxTemplate, const std::string& productId,
                             eng::Vec3 position);
/// The same for a box of cigarette packs of `packId`.
beliProduk* makePackStand(eng::Scene& scene, eng::SceneObject* packBoxTemplate, const std::string& packId,
                          eng::Vec3 position);

/// The mop stand (tag "interaksi"): sells the mop once, under the key "pel".
jualAlat* makeMopStand(eng::Scene& scene, eng::Vec3 position);

/// The mop button on the interface canvas, hidden until the mop is owned,
/// and the manager that shows it. The broom binds its operation to the
/// button (`pelBTN`'s eng::Button) where the town builds the broom.
alatManager* makeToolButtons(eng::Scene& scene, eng::SceneObject& canvas);

/// The ten item buttons of the stock ordering page, one per budget PC look,
/// each delivering copies of `budgetPcTemplate`.
std::vector<SystemBeliBarang*> makeItemButtons(eng::Scene& scene, eng::SceneObject& page,
                                               eng::SceneObject* budgetPcTemplate);

/// The shelf shop's three buttons, delivering copies of `shelfTemplate`.
rakJualBeli* makeShelfButtons(eng::Scene& scene, eng::SceneObject& parent, eng::SceneObject* shelfTemplate);

} // namespace game
