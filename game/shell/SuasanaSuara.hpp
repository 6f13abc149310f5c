#pragma once
// The sound of the place the player is in: the shop's music loop inside the
// shop, the town's ambience (birds, distant traffic) outside, quieter at night
// with the day's phase. Both loops play all the time; this behaviour eases
// their volumes towards the levels of the moment, so the sound front end
// only holds the loops at the volumes it reads.
#include <array>
#include <string_view>

#include "engine/audio.hpp"
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class cekLapakria;
class DayAndNightControl;

class SuasanaSuara : public eng::BehaviourOf<SuasanaSuara> {
public:
    static constexpr const char* kMusicClip = "musikToko";
    static constexpr const char* kAmbienceClip = "suasanaKota";

    /// The town's ambience at each phase of the day.
    struct PhaseLevel {
        std::string_view phase;
        float level;
    };
    static constexpr std::array<PhaseLevel, 5> kAmbienceByPhase{{
        {"Pagi", 1.0f}, {"Siang", 0.85f}, {"Sore", 0.7f}, {"Malam", 0.35f}, {"Tengah Malam", 0.2f},
    }};
    /// What the walls leave of the town's ambience inside the shop.
    static constexpr float kAmbienceInside = 0.3f;
    /// Behind the main menu the music plays over half the town's ambience.
    static constexpr float kAmbienceAtMenu = 0.5f;
    /// A whole swing of a volume (0 to 1) takes this many seconds.
    static constexpr float kSwingSeconds = 1.5f;

    eng::Ref<eng::AudioSource> musik;        ///< the shop's loop
    eng::Ref<eng::AudioSource> suasana;      ///< the town's loop
    eng::Ref<eng::SceneObject> player;       ///< hidden: the main menu is up
    eng::Ref<cekLapakria> kaki;              ///< the player's feet: in the shop or not
    eng::Ref<DayAndNightControl> jam;        ///< the town's clock

    void onFirstFrame() override;
    void onFrame() override;

    /// The levels the two loops move towards now.
    struct Levels {
        float music, ambience;
    };
    Levels target() const;
    /// The ambience of a phase; an unknown phase (before the clock's first frame) is day.
    static float ambienceOf(std::string_view phase);
};

} // namespace game
