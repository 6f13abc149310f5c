/*
 * Moves five comfort values between the sliders, the preference store and the controllers. The
 * first frame loads the stored values into the sliders; after that each frame starts from the
 * store, lets every wired slider override its value, stores the differences and applies the
 * result. Inverted look has no slider, so its two operations write the store and the next frame
 * picks the change up there.
 */
#include "game/shell/ComfortSettings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/operations.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/player/CharacterControl.hpp"
#include "game/player/Player.hpp"
#include "game/player/Player2.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<ComfortSettings>(
    "ComfortSettings", {LAPAK_OP(ComfortSettings, buka), LAPAK_OP(ComfortSettings, tutup),
                        LAPAK_OP(ComfortSettings, balikNyala), LAPAK_OP(ComfortSettings, balikMati)});

namespace {

// A NaN or infinity counts as missing and gives the fallback, since clamping cannot mend a NaN. A
// finite value outside the range moves to the nearer bound: a field of view of 120 becomes 100.
float read(const eng::PreferenceStore& prefs, const char* key, float fallback, float lo, float hi) {
    if (!prefs.has(key)) return fallback;
    const float v = prefs.getFloat(key, fallback);
    return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

/// Stores `v` only when it differs, so an idle page writes nothing.
void keep(eng::PreferenceStore& prefs, const char* key, float v) {
    if (!prefs.has(key) || prefs.getFloat(key) != v) prefs.setFloat(key, v);
}

} // namespace

ComfortValues ComfortSettings::stored(const eng::PreferenceStore& prefs) {
    const ComfortValues d;
    ComfortValues v;
    v.master = read(prefs, keys::volumeUtama, d.master, 0, 1);
    v.effects = read(prefs, keys::volumeEfek, d.effects, 0, 1);
    v.music = read(prefs, keys::volumeMusik, d.music, 0, 1);
    v.fieldOfView = read(prefs, keys::sudutPandang, d.fieldOfView, kMinFieldOfView, kMaxFieldOfView);
    v.invertLook = prefs.getFloat(keys::balikLihat) == 1;
    return v;
}

void ComfortSettings::store(eng::PreferenceStore& prefs, const ComfortValues& v) {
    keep(prefs, keys::volumeUtama, v.master);
    keep(prefs, keys::volumeEfek, v.effects);
    keep(prefs, keys::volumeMusik, v.music);
    keep(prefs, keys::sudutPandang, v.fieldOfView);
    keep(prefs, keys::balikLihat, v.invertLook ? 1.0f : 0.0f);
}

void ComfortSettings::onFirstFrame() {
    const ComfortValues v = stored(prefs());
    // These are the same ranges that stored and onFrame clamp to, so a slider's full travel is
    // usable.
    const auto set = [](eng::Slider* s, float value, float lo, float hi) {
        if (!s) return;
        s->minValue = lo;
        s->maxValue = hi;
        s->value = value;
    };
    set(master.get(), v.master, 0, 1);
    set(effects.get(), v.effects, 0, 1);
    set(music.get(), v.music, 0, 1);
    set(fieldOfView.get(), v.fieldOfView, kMinFieldOfView, kMaxFieldOfView);
    apply(v);
}

void ComfortSettings::onFrame() {
    eng::PreferenceStore& store = prefs();
    if (memo_.readAt != store.changeCount()) {
        memo_.read = stored(store);
        memo_.readAt = store.changeCount();
    }
    ComfortValues v = memo_.read;
    if (master) v.master = std::clamp(master->value, 0.0f, 1.0f);
    if (effects) v.effects = std::clamp(effects->value, 0.0f, 1.0f);
    if (music) v.music = std::clamp(music->value, 0.0f, 1.0f);
    if (fieldOfView) v.fieldOfView = std::clamp(fieldOfView->value, kMinFieldOfView, kMaxFieldOfView);
    // Unchanged values in an unchanged store would write nothing.
    if (!(v == memo_.kept && memo_.keptAt == store.changeCount())) {
        this->store(store, v);
        memo_.kept = v;
        // Taken after the write, because the write itself can move the count; an earlier count
        // would send the next frame through the store again for nothing.
        memo_.keptAt = store.changeCount();
    }
    apply(v);
}

void ComfortSettings::apply(const ComfortValues& v) {
    // Every controller's own camera; the others (the shop computer's views) keep theirs.
    const auto look = [&](auto* controller) {
        if (controller->playerCamera) controller->playerCamera->fieldOfView = v.fieldOfView;
    };
    const uint64_t structure = world().structureVersion();
    if (memo_.gatheredAt != structure) {
        const auto gather = [&](auto& into, const auto& found) { into.assign(found.begin(), found.end()); };
        // Hidden controllers are gathered too, so one that is shown later already has the current
        // settings.
        gather(memo_.players, world().findAll<Player>(true));
        gather(memo_.players2, world().findAll<Player2>(true));
        gather(memo_.phones, world().findAll<CharacterControl>(true));
        memo_.gatheredAt = structure;
    }
    for (auto& p : memo_.players)
        if (p) {
            look(p.get());
            p->invertLook = v.invertLook;
        }
    for (auto& p : memo_.players2)
        if (p) {
            look(p.get());
            p->invertLook = v.invertLook;
        }
    // CharacterControl takes the field of view only; inverted look goes to Player and Player2.
    for (auto& p : memo_.phones)
        if (p) look(p.get());
}

void ComfortSettings::buka() {
    if (page) page->setActive(true);
}

void ComfortSettings::tutup() {
    if (page) page->setActive(false);
}

void ComfortSettings::balikNyala() {
    // Starts from the stored values so that the other four are written back as they were. Nothing
    // is applied here: the next onFrame sees that the store changed and passes the new value on.
    ComfortValues v = stored(prefs());
    v.invertLook = true;
    store(prefs(), v);
}

void ComfortSettings::balikMati() {
    ComfortValues v = stored(prefs());
    v.invertLook = false;
    store(prefs(), v);
}

} // namespace game
