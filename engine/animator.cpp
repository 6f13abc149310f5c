/*
 * Runs a timed chain of states: the frame step adds up the time in the current one and plays its
 * successor once the length is reached. Whether the current state can run out at all is cached;
 * playing a state or writing the list drops that answer and wakes the resting step.
 */
#include "engine/animator.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"

namespace eng {

static const bool registered = registerBehaviour<Animator>("Animator");

bool Animator::getBool(const std::string& name) const {
    auto it = parameters.find(name);
    return it != parameters.end() && it->second;
}

const Animator::State* Animator::find(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::play(const std::string& state) {
    if (!find(state)) return;
    current_ = state;
    elapsed_ = 0;
    known_ = false;
    wakeFrameStep();
}

void Animator::statesChanged() {
    known_ = false;
    wakeFrameStep();
}

bool Animator::lookAgain() {
    const State* s = find(current_);
    passes_ = s && s->length > 0 && !s->next.empty();
    known_ = true;
    return passes_;
}

std::string Animator::currentTag() const {
    const State* s = find(current_);
    return s ? s->tag : std::string();
}

void Animator::onCreate() {
    // A state already chosen by play is kept; only an empty name falls back to the first state.
    if (current_.empty() && !states.empty()) current_ = states.front().name;
    known_ = false;
}

void Animator::onFrame() {
    if (!passes()) {
        restFrameStep();
        return;
    }
    const State* s = find(current_);
    if (!s) return;
    elapsed_ += time().deltaTime();
    if (elapsed_ >= s->length) play(s->next);
}

} // namespace eng
