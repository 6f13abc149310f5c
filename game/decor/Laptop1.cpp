/*
 * Enlisted from creation to destruction, it applies the material of its id each frame, so a later
 * id change also shows.
 */
#include "game/decor/Laptop1.hpp"

#include "engine/operations.hpp"
#include "engine/scene_object.hpp"
#include "game/core/look_by_id.hpp"
#include "game/store/SaveSystem.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Laptop1>("Laptop1");

void Laptop1::onCreate() {
    enlist(this);
    mesh = object()->get<eng::MeshRenderer>();
}

void Laptop1::onFrame() {
    // Ids start at 1 and entries at 0: "41" picks entry 40.
    if (auto n = idInRange(name, 1, kLooks)) applyMaterial(mesh, jenis, *n - 1);
}

void Laptop1::onDestroy() { delist(this); }

} // namespace game
