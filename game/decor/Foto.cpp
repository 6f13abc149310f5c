/*
 * Hands its looks and parsed id to showLook every frame, so an id set after creation still takes
 * effect.
 */
#include "game/decor/Foto.hpp"

#include "engine/operations.hpp"
#include "game/core/look_by_id.hpp"
#include "game/store/SaveSystem.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Foto>("Foto");

void Foto::onCreate() { enlist(this); }

void Foto::onFrame() { showLook(objectDekor, idNumber(name)); }

void Foto::onDestroy() { delist(this); }

} // namespace game
