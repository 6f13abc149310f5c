#pragma once
// The player's comforts on a page of their own under the settings: master,
// effects and music volume, field of view and inverted mouse look. Each value
// is stored under its own key as soon as it changes, applied every frame (the
// volumes by the sound front end, which reads `stored`) and restored at start.
#include "engine/behaviour.hpp"
#include "engine/prefs.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/ui.hpp"

namespace game {

struct ComfortValues {
    float master = 1, effects = 1, music = 0.5f;   ///< volumes 0..1
    float fieldOfView = 60;                        ///< degrees
    bool invertLook = false;
};

class ComfortSettings : public eng::BehaviourOf<ComfortSettings> {
public:
    static constexpr float kMinFieldOfView = 50, kMaxFieldOfView = 100;

    eng::Ref<eng::SceneObject> page;   ///< the comfort page, opened from the settings
    eng::Ref<eng::Slider> master, effects, music, fieldOfView;

    void onFirstFrame() override;
    void onFrame() override;

    void buka();         ///< opens the page
    void tutup();        ///< closes it
    void balikNyala();   ///< inverted look on
    void balikMati();    ///< inverted look off

    /// What the store holds, each value kept in its range (the default when missing).
    static ComfortValues stored(const eng::PreferenceStore& prefs);
    static void store(eng::PreferenceStore& prefs, const ComfortValues& v);

private:
    void apply(const ComfortValues& v);
};

} // namespace game
