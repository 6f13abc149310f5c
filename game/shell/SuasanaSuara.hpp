#pragma once
// The sound of the place the player is in: the shop's music loop inside the
// shop, the town's ambience outside (birds and distant traffic by day,
// crickets by night, quieter at night with the day's phase). The loops play
// all the time; this behaviour eases their volumes towards the levels of the
// moment, so the sound front end only holds them at the volumes it reads.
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
    static constexpr const char* kDayClip = "suasanaKota";
    static constexpr const char* kNightClip = "suasanaMalam";

    /// The town's two ambiences at each phase of the day.
    struct PhaseLevel {
        std::string_view phase;
        float day, night;
    };
    static constexpr std::array<PhaseLevel, 5> kAmbienceByPhase{{
        {"Pagi", 1.0f, 0.0f},  {"Siang", 0.85f, 0.0f},      {"Sore", 0.6f, 0.15f},
        {"Malam", 0.0f, 0.35f}, {"Tengah Malam", 0.0f, 0.3f},
    }};
    /// What the walls leave of the town's ambience inside the shop.
    static constexpr float kAmbienceInside = 0.3f;
    /// Behind the main menu the music plays over half the town's ambience.
    static constexpr float kAmbienceAtMenu = 0.5f;
    /// A whole swing of a volume (0 to 1) takes this many seconds.
    static constexpr float kSwingSeconds = 1.5f;

    eng::Ref<eng::AudioSource> musik;        ///< the shop's loop
    eng::Ref<eng::AudioSource> suasana;      ///< the town by day
    eng::Ref<eng::AudioSource> malam;        ///< the town by night
    eng::Ref<eng::SceneObject> player;       ///< hidden: the main menu is up
    eng::Ref<cekLapakria> kaki;              ///< the player's feet: in the shop or not
    eng::Ref<DayAndNightControl> jam;        ///< the town's clock

    void onFirstFrame() override;
    void onFrame() override;

    /// The levels the three loops move towards now.
    struct Levels {
        float music, day, night;
    };
    Levels target() const;
    /// The ambiences of a phase; an unknown phase (before the clock's first frame) is the morning's.
    static const PhaseLevel& ambienceOf(std::string_view phase);
};

} // namespace game
