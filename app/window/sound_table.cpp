/*
 * Answers questions about a clip from one constant table that holds its level and, for some clips,
 * its synthesiser. Lookups by name go through rowOf, and a clip without a row gets the default
 * level and is made by synthesiseCue. A row with a maker is both listed by loopClips and made by
 * that maker in synthesiseSound.
 */
#include "app/window/sound_table.hpp"

#include <string_view>

#include "app/window/ambience_synth.hpp"
#include "app/window/music_synth.hpp"

namespace frontend {

namespace {

struct SoundRow {
    std::string_view clip;
    SoundLevel level;
    Samples (*make)();   ///< none: a cue of cue_synth
};

constexpr SoundRow kSounds[] = {
    {"sfxUang", {0.65f, Bus::Effects}, nullptr},
    {"sfxFart", {0.55f, Bus::Effects}, nullptr},
    {"sfxGrab", {0.35f, Bus::Effects}, nullptr},   // every click and take: kept soft
    {"sfxNPCbeli", {0.6f, Bus::Effects}, nullptr},
    {"sfxCoins", {0.5f, Bus::Effects}, nullptr},
    {"sfxShockedKaget", {0.55f, Bus::Effects}, nullptr},
    {"sfxPopUp", {0.45f, Bus::Effects}, nullptr},
    {"sfxWhoost", {0.5f, Bus::Effects}, nullptr},
    {"sfxKardusPecah", {0.55f, Bus::Effects}, nullptr},
    {"musikToko", {0.7f, Bus::Music}, synthesiseMusicLoop},
    {"suasanaKota", {0.8f, Bus::Effects}, synthesiseTownAmbience},
    {"suasanaMalam", {0.8f, Bus::Effects}, synthesiseNightAmbience},
    {"sapu", {0.35f, Bus::Effects}, synthesiseBroomSweep},
};
constexpr SoundLevel kOtherClip{0.5f, Bus::Effects};

// The match is exact and case-sensitive. The pointer stays good for the whole run because kSounds
// is static.
const SoundRow* rowOf(const std::string& clip) {
    for (const SoundRow& row : kSounds)
        if (row.clip == clip) return &row;
    return nullptr;
}

} // namespace

SoundLevel soundLevel(const std::string& clip) {
    const SoundRow* row = rowOf(clip);
    return row ? row->level : kOtherClip;
}

std::vector<std::string> loopClips() {
    std::vector<std::string> clips;
    for (const SoundRow& row : kSounds)
        if (row.make) clips.emplace_back(row.clip);
    return clips;
}

bool hasOwnLevel(const std::string& clip) { return rowOf(clip) != nullptr; }

Samples synthesiseSound(const std::string& clip) {
    const SoundRow* row = rowOf(clip);
    // "sapu" runs synthesiseBroomSweep, while "sfxCoins" (no maker) and an unlisted name (no row)
    // go to synthesiseCue.
    return row && row->make ? row->make() : synthesiseCue(clip);
}

} // namespace frontend
