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
} // namespace

void DetectNama::onFirstFrame() { detek = object()->get<eng::BoxCollider>(); }

void DetectNama::onTriggerEnter(eng::SceneObject& other) {
    eng::SceneObject* body = bodyOf(other);
    if (!body || !NamaInfo) return;
    const namaInfo* info = other.get<namaInfo>();
    if (!info) info = body->get<namaInfo>();
    if (info) NamaInfo->text = info->namaObject + " " + info->harga.value_or("");
}

void DetectNama::onTriggerLeave(eng::SceneObject& other) {
    if (NamaInfo && bodyOf(other)) NamaInfo->text = "";
}

} // namespace game
