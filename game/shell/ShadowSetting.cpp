/*
 * Carries the shadow quality from the preferences to the renderer. The buttons only write the
 * preference; onFrame() notices the store's changed count, reads the value again and hands it on,
 * so writers need no link to the renderer. name() and parse() convert between qualities and their
 * text form.
 */
#include "game/shell/ShadowSetting.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<ShadowSetting>(
    "ShadowSetting", {LAPAK_OP(ShadowSetting, klikBayanganMati), LAPAK_OP(ShadowSetting, klikBayanganRendah),
                      LAPAK_OP(ShadowSetting, klikBayanganTinggi)});

void ShadowSetting::onCreate() { world().renderSettings().shadows = stored(prefs()); }

void ShadowSetting::onFrame() {
    const eng::PreferenceStore& store = prefs();
    if (storedAt_ != store.changeCount()) {
        quality_ = stored(store);
        storedAt_ = store.changeCount();
    }
    world().renderSettings().shadows = quality_;
}

eng::ShadowQuality ShadowSetting::stored(const eng::PreferenceStore& prefs) {
    if (!prefs.has(keys::kualitasBayangan)) return kDefault;
    const int v = prefs.getInt(keys::kualitasBayangan);
    // The range is checked before the cast, so a stored 7 gives kDefault instead of an invalid
    // enum value.
    return v >= 0 && v <= 2 ? static_cast<eng::ShadowQuality>(v) : kDefault;
}

void ShadowSetting::store(eng::PreferenceStore& prefs, eng::ShadowQuality quality) {
    prefs.setInt(keys::kualitasBayangan, static_cast<int>(quality));
}

const char* ShadowSetting::name(eng::ShadowQuality quality) {
    switch (quality) {
        case eng::ShadowQuality::Off: return "off";
        case eng::ShadowQuality::Low: return "low";
        case eng::ShadowQuality::High: return "high";
    }
    return "low";
}

std::optional<eng::ShadowQuality> ShadowSetting::parse(const std::string& text) {
    // Comparing through name() keeps the spellings in one place. The match is exact: "low" is
    // found, "Low" is not.
    for (auto q : {eng::ShadowQuality::Off, eng::ShadowQuality::Low, eng::ShadowQuality::High})
        if (text == name(q)) return q;
    return std::nullopt;
}

} // namespace game
