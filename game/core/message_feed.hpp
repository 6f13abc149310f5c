#pragma once
// A feed of on-screen messages: texts wait in a queue and are shown one at a
// time, at least a spawn gap apart, as copies of a template that each vanish
// after the feed's lifetime. The notification feed and the flash feed differ
// only in that lifetime.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

namespace game {

class MessageFeed : public eng::Behaviour {
public:
    std::deque<std::string> messages;                  ///< texts waiting to be shown
    std::deque<eng::Ref<eng::SceneObject>> tempMessageObj;  ///< the shown copies, oldest first
    float time = 0;                                    ///< seconds since the last copy was shown
    int32_t curentMessageCount = 0;                    ///< copies now shown
    float notificationSpawnRate = 0;                   ///< least gap between two shown copies (scene value)
    eng::Ref<eng::SceneObject> notificationspawnRoot;  ///< parent of the copies (scene value)
    int32_t maxMessage = 0;                            ///< shown-copies limit; one more may show (scene value)
    eng::Ref<eng::SceneObject> notifUIPrefab;          ///< template; its first child carries the text label

    void onFrame() override;

    /// Removes the oldest shown copy; each shown copy schedules one.
    void Despawn();

    /// The texts shown since the last call, oldest first (for the console).
    std::vector<std::string> takeShown();

protected:
    /// Seconds a shown copy stays on screen.
    virtual float lifetime() const = 0;
    /// Queues a text; nothing shows before the next per-frame step.
    void enqueue(const std::string& message) { messages.push_back(message); }

private:
    void showHead();
    std::vector<std::string> shown_;
};

} // namespace game
