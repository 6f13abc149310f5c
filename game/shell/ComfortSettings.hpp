#pragma once
// The player's comforts on a page of their own under the settings: master,
// effects and music volume, field of view and inverted mouse look. Each value
// is stored under its own key as soon as it changes, applied every frame (the
// volumes by the sound front end, which reads `stored`) and restored at start.
#include <cstdint>
#include <vector>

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
    bool operator==(const ComfortValues&) const = default;
};

class Player;
class Player2;
class CharacterControl;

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

    // The page runs every frame but its values rarely change: the store is
    // read again only when its change count moved, written only when the
    // values differ from what it was last made to hold (or it changed since),
    // and the controllers are gathered again only when the tree changed.
    struct Memo {
        ComfortValues read, kept;
        uint64_t readAt = 0, keptAt = 0;   ///< the store's change count then; 0: never
        std::vector<eng::Ref<Player>> players;
        std::vector<eng::Ref<Player2>> players2;
        std::vector<eng::Ref<CharacterControl>> phones;
        uint64_t gatheredAt = 0;           ///< the scene's structure version then; 0: never
        Memo() = default;
        Memo(const Memo&) {}
        Memo& operator=(const Memo&) { *this = Memo(); return *this; }
        Memo& operator=(Memo&&) = default;
    };
    Memo memo_;
};

} // namespace game
