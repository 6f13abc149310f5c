/*
 * Rebuilds the story's scene from the stored flags at the first frame, then moves it on through
 * operations that show and hide figures. Several flags may be set at once, and a later block can
 * undo what an earlier one showed. Progress lives in the preferences; the figures only mirror it.
 */
#include "game/story/CHAPTER1.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/story/story_kit.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<CHAPTER1>(
    "CHAPTER1", {LAPAK_OP(CHAPTER1, otwKeRumahHantu), LAPAK_OP(CHAPTER1, TarnoDiRumahHantu),
                 LAPAK_OP(CHAPTER1, BimoDiRumahAngkerSet), LAPAK_OP(CHAPTER1, nonaktif),
                 LAPAK_OP(CHAPTER1, destroyDuduk)});

void CHAPTER1::onFirstFrame() {
    auto& store = prefs();
    auto set = [&](const char* key) { return story::flagSet(store, key); };
    if (set(keys::tarno3)) story::show(tarnoDiMarkas);
    if (set(keys::rumahAngker)) TarnoDiRumahHantu();
    if (set(keys::tarno4)) story::show(bimoSit);
    if (set(keys::tarno5)) {
        story::show(bimoRumahAngker);
        // Must come after the rumahAngker block, which may just have shown this same figure.
        story::hide(tarnoDiRumahAngker);
        story::writeFlag(store, keys::tarno4, 0);
    }
    if (set(keys::tarno6)) story::show(tarnoDanBimoDiMarkas);
    if (set(keys::coomingsoon6)) story::show(TdanBdiLapak13);
    if (set(keys::TB13)) {
        story::show(TdanBdiMarkas13);
        // Figures shown for tarno6 stay for 2 seconds, then nonaktif clears that flag and hides
        // them.
        invoke("nonaktif", kNonaktifDelay);
    }
    if (set(keys::TBK1)) {
        story::show(TBK1diLorong);
        invoke("nonaktif", kNonaktifDelay);
    }
    if (set(keys::TBK3)) story::show(bocilTBKendSD);
    if (set(keys::TBK2)) story::show(TBK2Markas);
    if (set(keys::SM)) story::show(senjataMarkas);
}

void CHAPTER1::otwKeRumahHantu() {
    story::writeFlag(prefs(), keys::tarno3, 0);
    // Set at departure, not on arrival, so after a quit during the wait the next start shows the
    // boss at the haunted house at once.
    story::writeFlag(prefs(), keys::rumahAngker, 1);
    invoke("TarnoDiRumahHantu", waktuTarnoKeRumahAngker);
    story::hide(tarnoDiMarkas);
}

void CHAPTER1::TarnoDiRumahHantu() { story::show(tarnoDiRumahAngker); }

void CHAPTER1::BimoDiRumahAngkerSet() {
    story::hide(tarnoDiRumahAngker);
    story::show(bimoRumahAngker);
}

// Running it again changes nothing, which matters when TB13 and TBK1 are both set and each
// schedules it.
void CHAPTER1::nonaktif() {
    story::writeFlag(prefs(), keys::tarno6, 0);
    story::hide(tarnoDanBimoDiMarkas);
}

void CHAPTER1::destroyDuduk() { story::destroy(world(), TdanBdiMarkas13); }

} // namespace game
