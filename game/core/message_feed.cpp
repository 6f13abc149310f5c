#include "game/core/message_feed.hpp"

#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/MessageCard.hpp"

namespace game {

namespace {
// The console reads the shown texts now and then; a run that never asks keeps
// only the most recent ones.
constexpr size_t kShownKept = 256;
}

void MessageFeed::onFrame() {
    time += world().time().deltaTime();
    // The limit lets a copy through while the count is not above it, so up
    // to maxMessage + 1 copies can be on screen at once.
    if (!(time > notificationSpawnRate) || curentMessageCount > maxMessage || messages.empty()) return;
    if (!notifUIPrefab) return;
    showHead();
}

void MessageFeed::showHead() {
    const std::string& text = messages.front();
    eng::SceneObject* copy = world().instantiate(*notifUIPrefab);
    if (eng::SceneObject* first = copy->child(0))
        if (auto* label = first->get<eng::TextLabel>()) label->text = text;
    if (notificationspawnRoot) copy->setParent(notificationspawnRoot.get(), true);
    if (auto* card = copy->get<MessageCard>()) card->start(lifetime());
    tempMessageObj.push_back(copy);
    ++curentMessageCount;
    invoke("Despawn", lifetime());
    if (shown_.size() >= kShownKept) shown_.erase(shown_.begin());
    shown_.push_back(text);
    messages.pop_front();
    time = 0;
}

void MessageFeed::Despawn() {
    if (tempMessageObj.empty()) return;
    world().destroy(tempMessageObj.front());
    tempMessageObj.pop_front();
    --curentMessageCount;
}

std::vector<std::string> MessageFeed::takeShown() {
    std::vector<std::string> out;
    out.swap(shown_);
    return out;
}

} // namespace game
