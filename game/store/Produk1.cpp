/*
 * Keeps the pack enlisted from creation to destruction and checks each frame whether its look must
 * follow a changed id.
 */
#include "game/store/Produk1.hpp"

#include "engine/operations.hpp"
#include "game/core/look_by_id.hpp"
#include "game/store/SaveSystem.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<Produk1>("Produk1");

void Produk1::onCreate() { enlist(this); }

void Produk1::onFrame() { showLookOnChange(shownLook_, *this, produk, name, idNumber); }

void Produk1::onDestroy() { delist(this); }

} // namespace game
