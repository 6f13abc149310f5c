/*
 * Starts a sound cue given either as a member pointer or as a field name. The name route looks the
 * field up in the table and passes it to the other overload, so both share one check for a missing
 * source.
 */
#include "game/core/SfxManager.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<SfxManager>("SfxManager");

// The row count must match the array size: a missing row would leave a null name, which the
// comparison in the lookup cannot take.
const std::array<SfxManager::NamedCue, 8> SfxManager::kCues{{
    {"sfxUang", &SfxManager::sfxUang},
    {"sfxFart", &SfxManager::sfxFart},
    {"sfxGrab", &SfxManager::sfxGrab},
    {"sfxNPCbeli", &SfxManager::sfxNPCbeli},
    {"sfxCoins", &SfxManager::sfxCoins},
    {"sfxShockedKaget", &SfxManager::sfxShockedKaget},
    {"sfxPopUp", &SfxManager::sfxPopUp},
    {"sfxWhoost", &SfxManager::sfxWhoost},
}};

void SfxManager::play(Cue cue) {
    if (eng::AudioSource* source = (this->*cue).get()) source->play();
}

bool SfxManager::play(std::string_view name) {
    for (const NamedCue& c : kCues)
        if (name == c.name) {
            play(c.field);
            return true;
        }
    return false;
}

void playSfx(eng::Scene& scene, SfxManager::Cue cue) {
    if (auto* sfx = scene.findFirst<SfxManager>()) sfx->play(cue);
}

void playSfx(eng::Scene& scene, std::string_view name) {
    // The lookup's result is dropped here, so an unknown name is silent.
    if (auto* sfx = scene.findFirst<SfxManager>()) sfx->play(name);
}

} // namespace game
