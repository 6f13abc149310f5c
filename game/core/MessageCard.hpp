#pragma once
// One shown message of a feed as the player sees it: the copies of a feed
// stand in a column under their common parent, oldest first and the newest
// at the end; each slides in from the side when shown, moves up as older
// ones leave, and fades out over the end of its life.
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/math.hpp"
#include "engine/ui.hpp"

namespace game {

class MessageCard : public eng::BehaviourOf<MessageCard> {
public:
    bool stacks = true;           ///< false: every copy keeps the template's place (screen flashes)
    float gap = 6;                ///< room between two copies of the column
    float slideSeconds = 0.25f;   ///< time to slide in; 0 shows it in place at once
    float fadeSeconds = 0.6f;     ///< the end of its life over which it fades out

    void onFrame() override;

    /// Called by the feed once the copy stands under its column: it will
    /// live `lifetime` seconds.
    void start(float lifetime);
    /// Where the copy's backing now stands, and how opaque it is (0 to 1).
    eng::UiRect placed() const;
    float opacity() const { return opacity_; }

private:
    struct Part {
        eng::Widget* widget;
        eng::Color* color;
        eng::UiRect home;
        float alpha;
    };
    void gatherParts(eng::SceneObject& o);
    /// The place in the column: how many older copies stand before this one.
    int rowInColumn() const;
    float rowTop(int row) const;
    void apply();

    std::vector<Part> parts_;
    float lifetime_ = 0;
    float age_ = 0;
    float top_ = 0;      ///< the backing's current top, easing to its row
    float opacity_ = 1;
    bool started_ = false;
};

} // namespace game
