/*
 * Animates one card from the places and alphas its widgets had when it was started. Starting
 * gathers the widgets of the object and its descendants; after that each frame ages the card,
 * eases its top towards its current row and rewrites every part. Positions are computed from the
 * recorded homes, not from the last frame's values, so the offsets never add up.
 */
#include "game/core/MessageCard.hpp"

#include <algorithm>

#include "engine/operations.hpp"
#include "engine/scene.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<MessageCard>("MessageCard");

namespace {
constexpr float kMoveUpRate = 12;   ///< how quickly a copy closes the gap an older one left
}

void MessageCard::start(float lifetime) {
    parts_.clear();
    gatherParts(*object());
    lifetime_ = lifetime;
    age_ = 0;
    started_ = true;
    top_ = rowTop(rowInColumn());
    apply();
}

void MessageCard::onFrame() {
    if (!started_) return;
    const float dt = world().time().deltaTime();
    age_ += dt;
    const float target = rowTop(rowInColumn());
    // The factor is capped at 1 so that a long frame cannot overshoot: 0.05 s closes 60% of the
    // gap, and anything from about 0.083 s closes all of it.
    top_ += (target - top_) * std::min(1.0f, dt * kMoveUpRate);
    if (std::abs(target - top_) < 0.5f) top_ = target;
    apply();
}

eng::UiRect MessageCard::placed() const {
    if (parts_.empty()) return {};
    return parts_.front().widget->rect;
}

void MessageCard::gatherParts(eng::SceneObject& o) {
    // An object's own widgets go in before its children's, because the first part gathered is the
    // backing whose home sets the row height and slide distance.
    if (auto* image = o.get<eng::Image>()) parts_.push_back({image, &image->color, image->rect, image->color.a});
    if (auto* label = o.get<eng::TextLabel>()) parts_.push_back({label, &label->color, label->rect, label->color.a});
    for (auto& child : o.children()) gatherParts(*child);
}

int MessageCard::rowInColumn() const {
    eng::SceneObject* column = object()->parent();
    if (!stacks || !column) return 0;
    int row = 0;
    for (auto& sibling : column->children()) {
        if (sibling.get() == object()) break;
        // A sibling about to be destroyed no longer counts, so the cards after it start moving up
        // at once.
        if (!sibling->pendingDestroy() && sibling->get<MessageCard>()) ++row;
    }
    return row;
}

float MessageCard::rowTop(int row) const {
    if (parts_.empty()) return 0;
    const eng::UiRect& home = parts_.front().home;
    return home.y + static_cast<float>(row) * (home.h + gap);
}

void MessageCard::apply() {
    if (parts_.empty()) return;
    const eng::UiRect& home = parts_.front().home;
    // In from the right edge, slowing down as it arrives; out by fading.
    const float in = slideSeconds > 0 ? std::clamp(age_ / slideSeconds, 0.0f, 1.0f) : 1.0f;
    // The squared remainder gives the slowing: for a home 300 wide the offset starts at 340 and is
    // down to 85 halfway through.
    const float slide = (1 - in) * (1 - in) * (home.w + 40);
    const float out = fadeSeconds > 0 ? std::clamp((lifetime_ - age_) / fadeSeconds, 0.0f, 1.0f) : 1.0f;
    opacity_ = std::min(out, 0.3f + 0.7f * in);
    const float dy = top_ - home.y;
    for (Part& p : parts_) {
        p.widget->rect = {p.home.x + slide, p.home.y + dy, p.home.w, p.home.h};
        p.color->a = p.alpha * opacity_;
    }
}

} // namespace game
