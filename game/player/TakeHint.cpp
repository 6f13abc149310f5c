/*
 * Works out the label's visibility afresh on each call and keeps no state of its own; with no hand
 * wired, the label is hidden.
 */
#include "game/player/TakeHint.hpp"

#include "engine/operations.hpp"
#include "engine/scene_object.hpp"
#include "game/player/PlayerRayCast.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<TakeHint>("TakeHint");

void TakeHint::onAfterFrame() {
    auto* label = object()->get<eng::TextLabel>();
    if (!label) return;
    PlayerRayCast* h = hand.get();
    label->enabled = h && h->object()->activeInHierarchy() && !h->apakahBawaBarang && h->barangYangDidepanKita;
}

} // namespace game
