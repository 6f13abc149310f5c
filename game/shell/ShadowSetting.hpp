#pragma once
// The sun's shadow quality (off, low, high): kept under its own preference
// key and handed to the renderer's settings every frame, so a change from the
// console or a settings page shows at once and lasts to the next start.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/prefs.hpp"
#include "engine/render.hpp"

namespace game {

class ShadowSetting : public eng::BehaviourOf<ShadowSetting> {
public:
    static constexpr eng::ShadowQuality kDefault = eng::ShadowQuality::Low;

    void onCreate() override;
    void onFrame() override;

    /// The settings page's three buttons.
    void klikBayanganMati() { store(prefs(), eng::ShadowQuality::Off); }
    void klikBayanganRendah() { store(prefs(), eng::ShadowQuality::Low); }
    void klikBayanganTinggi() { store(prefs(), eng::ShadowQuality::High); }

    /// The quality the store holds (the default when the key is missing or out of range).
    static eng::ShadowQuality stored(const eng::PreferenceStore& prefs);
    static void store(eng::PreferenceStore& prefs, eng::ShadowQuality quality);
    static const char* name(eng::ShadowQuality quality);
    /// "off", "low" or "high"; nothing for any other text.
    static std::optional<eng::ShadowQuality> parse(const std::string& text);

private:
    // The stored quality as last read, and the store's change count then.
    eng::ShadowQuality quality_ = kDefault;
    uint64_t storedAt_ = 0;
};

} // namespace game
