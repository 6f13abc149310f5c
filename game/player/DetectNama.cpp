#include "game/player/DetectNama.hpp"

#include "engine/operations.hpp"
#include "engine/scene_object.hpp"
#include "game/player/namaInfo.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<DetectNama>("DetectNama");

void DetectNama::onFirstFrame() { detek = object()->get<eng::BoxCollider>(); }

void DetectNama::onTriggerEnter(eng::SceneObject& other) {
    const namaInfo* info = other.get<namaInfo>();
    if (!info || !NamaInfo) return;
    NamaInfo->text = info->namaObject + " " + info->harga.value_or("");
}

void DetectNama::onTriggerLeave(eng::SceneObject&) {
    if (NamaInfo) NamaInfo->text = "";
}

} // namespace game
