#pragma once
// The first-play guide: short goals one after another through the popup (buy
// a box, shelve the products, open the shop, serve a customer), each ticked
// off by the real action, and held back while a page covers the popup (a goal
// on show when a page opens over it is taken back and said again once the
// page is gone). The goal reached is kept under its own key, so the
// guide picks up where it was at the next start and, once done, never shows
// again; a key of its own switches it off. It only uses the popup's queue,
// which nothing else of the game fills, so no message or cue changes.
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/prefs.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "game/core/PopupWindow.hpp"

namespace game {

class PanduanAwal : public eng::BehaviourOf<PanduanAwal> {
public:
    /// What ticks a goal off.
    enum class Sign { BoxBought, ProductShelved, ShopOpen, CustomerServed };
    struct Goal {
        Sign sign;
        const char* text;   ///< the goal; {ambil} and {taruh} become the bound keys
        const char* done;   ///< said when it is ticked off
    };
    static const std::array<Goal, 4> kGoals;
    /// Seconds in play before the first goal is shown, so the start's own messages come first.
    static constexpr float kFirstDelay = 3;
    /// A goal not reached after this many seconds in play is shown again.
    static constexpr float kReminderSeconds = 90;

    eng::Ref<PopupWindow> popup;             ///< where the goals are shown
    eng::Ref<eng::SceneObject> player;       ///< the player's object: the guide waits while it is hidden

    void onFirstFrame() override;
    void onFrame() override;

    void panduanNyala();   ///< switches the guide on; a finished guide starts again from its first goal
    void panduanMati();    ///< switches it off

    /// The goal reached so far (kGoals.size() when done), as stored.
    static int storedStep(const eng::PreferenceStore& prefs);
    static bool switchedOn(const eng::PreferenceStore& prefs);
    /// A goal's text with the keys bound now.
    std::string goalText(size_t step) const;
    /// A page of the screen (a place's page, the computer's desktop) lies
    /// over the popup's place: what the guide says waits until it is gone.
    bool popupCovered() const;

private:
    int64_t tally(Sign sign) const;
    void announce(int step);
    void say(const std::string& text);
    void passOnHeld();
    /// What the popup shows or keeps waiting goes back to the held texts while a page covers it.
    void takeBackCovered();

    std::deque<std::string> held_;   ///< said while the popup's place was covered

    bool announced_ = false;   ///< the current goal has been shown in this start
    // The stored step and switch as last read, and the store's change count
    // then: read again only after a change (the guide polls them every frame).
    uint64_t storedAt_ = 0;
    int step_ = 0;
    bool on_ = false;
    float inPlay_ = 0;         ///< seconds in play before the first showing
    float sinceShown_ = 0;
    int64_t baseline_ = 0;     ///< the current goal's tally when it was shown
};

} // namespace game
