#include "game/store/AiScript.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<AiScript>("AiScript");

void AiScript::onFirstFrame() {
    anim = object()->get<eng::Animator>();
    ai = object()->get<eng::NavAgent>();
    // With nothing for sale it simply stands where it was placed.
    headForRandom(*this, tags::produk, produkTarget, ai.get());
}

void AiScript::onTriggerEnter(eng::SceneObject& other) {
    if (other.tag == tags::produk && anim) anim->setBool(kIdleParameter, true);
}

} // namespace game
