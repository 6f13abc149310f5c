/*
 * Creates the first-play guide and the town's sound controller and hands them the objects they
 * work on. The three sounds are looping sources, each on its own child of one holder, and
 * SuasanaSuara receives them together with the player, the feet volume and the clock.
 */
#include "game/town/comfort_content.hpp"

#include "engine/audio.hpp"
#include "engine/scene.hpp"
#include "game/shell/DayAndNightControl.hpp"
#include "game/shell/PanduanAwal.hpp"
#include "game/shell/SuasanaSuara.hpp"
#include "game/shell/cekLapakria.hpp"

namespace game {

namespace {

eng::AudioSource* loopSource(eng::Scene& scene, eng::SceneObject& holder, const char* name, const char* clip) {
    // Only the clip and the loop are set; nothing here starts playback.
    auto* source = scene.create(name, &holder)->add<eng::AudioSource>();
    source->clip = clip;
    source->loop = true;
    return source;
}

} // namespace

void buildComforts(eng::Scene& scene, PopupWindow& popup, eng::SceneObject& player, cekLapakria& feet) {
    auto* guide = scene.create("PanduanAwal")->add<PanduanAwal>();
    guide->popup = &popup;
    guide->player = &player;

    eng::SceneObject* holder = scene.create("SuasanaSuara");
    auto* sound = holder->add<SuasanaSuara>();
    sound->musik = loopSource(scene, *holder, "MusikToko", SuasanaSuara::kMusicClip);
    sound->suasana = loopSource(scene, *holder, "SuasanaKota", SuasanaSuara::kDayClip);
    sound->malam = loopSource(scene, *holder, "SuasanaMalam", SuasanaSuara::kNightClip);
    sound->player = &player;
    sound->kaki = &feet;
    // Searched for by type, so the clock has to be in the scene before this call.
    sound->jam = scene.findFirst<DayAndNightControl>();
}

} // namespace game
