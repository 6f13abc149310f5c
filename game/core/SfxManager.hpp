#pragma once
// The sound-cue registry: eight audio sources, one per cue. Anyone plays a
// cue by finding the single SfxManager and starting the source by field name.
#include <array>
#include <string_view>

#include "engine/audio.hpp"
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"

namespace eng { class Scene; }

namespace game {

class SfxManager : public eng::BehaviourOf<SfxManager> {
public:
    eng::Ref<eng::AudioSource> sfxUang;          ///< a paid purchase, money received
    eng::Ref<eng::AudioSource> sfxFart;          ///< a refused purchase, some closing buttons
    eng::Ref<eng::AudioSource> sfxGrab;          ///< taking things, interface clicks
    eng::Ref<eng::AudioSource> sfxNPCbeli;       ///< a customer takes products
    eng::Ref<eng::AudioSource> sfxCoins;         ///< no code plays it
    eng::Ref<eng::AudioSource> sfxShockedKaget;  ///< a loss or a refusal at a seller counter
    eng::Ref<eng::AudioSource> sfxPopUp;         ///< a story line is shown, a prize drop lands
    eng::Ref<eng::AudioSource> sfxWhoost;        ///< scene changes, portals, the bin

    using Cue = eng::Ref<eng::AudioSource> SfxManager::*;
    struct NamedCue {
        const char* name;
        Cue field;
    };
    /// The cues in declaration order, by field name.
    static const std::array<NamedCue, 8> kCues;

    /// Plays the cue from its start; a cue without a source stays silent.
    void play(Cue cue);
    /// The same by field name; false when no cue has that name.
    bool play(std::string_view name);
};

/// Plays a cue of the scene's SfxManager; does nothing if the scene has none.
void playSfx(eng::Scene& scene, SfxManager::Cue cue);
void playSfx(eng::Scene& scene, std::string_view name);

} // namespace game
