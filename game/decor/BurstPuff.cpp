/*
 * Plays dust and sound from one emitter found by name in the scene, moved to where this object
 * touched the floor.
 */
#include "game/decor/BurstPuff.hpp"

#include "engine/audio.hpp"
#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/tags.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<BurstPuff>("BurstPuff");

void BurstPuff::onContactBegin(eng::SceneObject& other) {
    // The same touch that bursts the box (the shop floor), once.
    if (puffed_ || other.tag != tags::lantai) return;
    // Set before the look-up, so a scene without the emitter is searched only once per object.
    puffed_ = true;
    eng::SceneObject* emitter = world().findByName(kEmitterName);
    if (!emitter) return;
    emitter->setPosition(object()->position() + eng::Vec3(0, 0.2f, 0));
    if (auto* dust = emitter->get<eng::ParticleSystem>()) dust->play();
    if (auto* sound = emitter->get<eng::AudioSource>()) sound->play();
}

} // namespace game
