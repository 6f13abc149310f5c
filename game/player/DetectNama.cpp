#include "game/player/DetectNama.hpp"

#include "engine/operations.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene_object.hpp"
#include "game/player/namaInfo.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<DetectNama>("DetectNama");

namespace {
/// The object of the rigid body that `part` moves with, or nullptr for walls,
/// floors and other static things (they brush the box as the player walks).
eng::SceneObject* bodyOf(eng::SceneObject& part) {
    for (eng::SceneObject* o = &part; o; o = o->parent())
        if (o->get<eng::RigidBody>()) return o;
    return nullptr;
}

/// The name of the thing `part` belongs to: on the part or the nearest of its parents.
const namaInfo* nameOf(eng::SceneObject& part) {
    for (eng::SceneObject* o = &part; o; o = o->parent())
        if (auto* info = o->get<namaInfo>()) return info;
    return nullptr;
}
} // namespace

void DetectNama::onFirstFrame() { detek = object()->get<eng::BoxCollider>(); }

void DetectNama::onTriggerEnter(eng::SceneObject& other) {
    if (!NamaInfo) return;
    // Named things that stand still (stands, the shop's own shelves) label too.
    if (const namaInfo* info = nameOf(other)) NamaInfo->text = info->namaObject + " " + info->harga.value_or("");
}

void DetectNama::onTriggerLeave(eng::SceneObject& other) {
    // Any body leaving clears the label, and so does a named thing; the
    // walls and floors the box brushes past do not.
    if (NamaInfo && (bodyOf(other) || nameOf(other))) NamaInfo->text = "";
}

} // namespace game
