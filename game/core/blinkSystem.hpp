#pragma once
// The flash feed: the story's screen flashes, each copy shown for 4 seconds.
// Callers pass the empty text, so a call is one flash of the template.
#include <string>

#include "game/core/message_feed.hpp"

namespace game {

class blinkSystem : public eng::BehaviourOf<blinkSystem, MessageFeed> {
public:
    static constexpr float kLifetime = 4.0f;

    void AddBlink(const std::string& message) { enqueue(message); }

protected:
    float lifetime() const override { return kLifetime; }
};

} // namespace game
