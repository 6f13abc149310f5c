/*
 * Copies the object's world position and Euler angles into the shared record, which the store's
 * list also holds, and takes that record out on destruction.
 */
#include "game/decor/PembantuSaveDekorasi.hpp"

#include "engine/operations.hpp"
#include "engine/scene_object.hpp"
#include "game/decor/saveloadDekor.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<PembantuSaveDekorasi>("PembantuSaveDekorasi");

void PembantuSaveDekorasi::onAfterFrame() {
    if (!dekor) return;
    const eng::Vec3 p = object()->position();
    const eng::Vec3 e = object()->eulerAngles();
    *dekor = {p.x, p.y, p.z, e.x, e.y, e.z};
}

void PembantuSaveDekorasi::onDestroy() {
    // The store may already be gone, so the reference is checked first.
    if (auto* store = saveloadDekor.get(); store && dekor) store->data.remove(dekor);
}

} // namespace game
