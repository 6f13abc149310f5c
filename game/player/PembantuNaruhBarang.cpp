/*
 * Keeps bisaTaruh current from trigger events: contact with something in the way clears it, and
 * that thing's leaving sets it again.
 */
#include "game/player/PembantuNaruhBarang.hpp"

#include "engine/operations.hpp"
#include "engine/scene_object.hpp"
#include "game/core/tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<PembantuNaruhBarang>("PembantuNaruhBarang");

bool PembantuNaruhBarang::inTheWay(const eng::SceneObject& other) {
    return other.tag == tags::produk || other.tag == tags::dekor || other.tag == tags::out;
}

// Clearing on each stay matters with two things inside: one leaving sets the flag, and the other's
// next stay event clears it again.
void PembantuNaruhBarang::onTriggerStay(eng::SceneObject& other) {
    if (inTheWay(other) && !isOwnPart(other)) bisaTaruh = false;
}

void PembantuNaruhBarang::onTriggerLeave(eng::SceneObject& other) {
    if (inTheWay(other) && !isOwnPart(other)) bisaTaruh = true;
}

bool PembantuNaruhBarang::isOwnPart(const eng::SceneObject& other) const {
    for (const eng::SceneObject* o = &other; o; o = o->parent())
        if (o == object()) return true;
    return false;
}

} // namespace game
