#include "game/events/TanahNeraka.hpp"

#include <glm/geometric.hpp>

#include "engine/operations.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/events/hell_point.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<TanahNeraka>("TanahNeraka");

eng::SceneObject& TanahNeraka::bodyOf(eng::SceneObject& collider) {
    for (eng::SceneObject* o = &collider; o; o = o->parent())
        if (o->get<eng::RigidBody>() || o->get<eng::CharacterController>()) return *o;
    return collider;
}

void TanahNeraka::onTriggerEnter(eng::SceneObject& other) {
    // A body with several colliders (the player and the volume at its feet)
    // enters once per collider: the first moves it, the others find it gone.
    eng::SceneObject& thing = bodyOf(other);
    if (glm::distance(thing.position(), hellPoint()) < 0.01f) return;
    if (auto* n = notifier(world())) n->notifDuniaLain();
    app().debug("Nama Barang : " + thing.name);
    thing.setPosition(hellPoint());
}

} // namespace game
