/*
 * Keeps the material in step with the id each frame, passes shelf contacts on for retagging, and
 * settles the sale when the object is destroyed.
 */
#include "game/decor/Fish.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/look_by_id.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/store/shelf_sale.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Fish>("Fish");

void Fish::onCreate() { enlist(this); }

void Fish::onFrame() {
    // Id "3" applies entry 2; an id outside 1 to 10 leaves the material alone.
    if (auto n = idInRange(name, 1, kLooks)) applyMaterial(mesh, produk, *n - 1);
}

void Fish::onContactBegin(eng::SceneObject& other) { retagOnShelfContact(*object(), other, true); }

void Fish::onContactEnd(eng::SceneObject& other) { retagOnShelfContact(*object(), other, false); }

void Fish::onDestroy() {
    if (isForSale(*object()))
        paySale(world(), static_cast<float>(kLeastPrice + random().range(0, kPriceSpread)));
    delist(this);
}

} // namespace game
