#pragma once
// The notification feed: every message of the notifier is shown here, each
// copy for 5 seconds.
#include <string>

#include "game/core/message_feed.hpp"

namespace game {

class notifSystem : public eng::BehaviourOf<notifSystem, MessageFeed> {
public:
    static constexpr float kLifetime = 5.0f;

    void AddNotif(const std::string& message) { enqueue(message); }

protected:
    float lifetime() const override { return kLifetime; }
};

} // namespace game
