#pragma once
// A small animation state machine: boolean parameters, states with tags,
// playing a state, and states that pass to the next when they have run out.
#include <map>
#include <string>
#include <vector>

#include "engine/behaviour.hpp"

namespace eng {

class Animator : public BehaviourOf<Animator> {
public:
    struct State {
        std::string name;
        std::string tag;
        float length = 0;        ///< seconds; 0 holds the state
        std::string next;        ///< state that follows when `length` has run out
    };
    std::vector<State> states;
    std::map<std::string, bool> parameters;

    void setBool(const std::string& name, bool v) { parameters[name] = v; }
    bool getBool(const std::string& name) const;
    /// Plays a state from its start; an unknown name is ignored.
    void play(const std::string& state);
    const std::string& currentState() const { return current_; }
    std::string currentTag() const;

    void onCreate() override;
    void onFrame() override;

private:
    const State* find(const std::string& name) const;
    /// Whether the current state runs out into another, as the states list
    /// was when last looked at.
    bool passes() {
        if (known_ && seenBegin_ == states.data() && seenEnd_ == states.data() + states.size()) return passes_;
        return lookAgain();
    }
    bool lookAgain();
    std::string current_;
    float elapsed_ = 0;
    // Most animators hold their state (a walker's "Walk" and "Idle"): the
    // frame step then reads only these, without a search by name. They are
    // worked out again at each play and whenever the list was replaced,
    // grew or shrank (states rewritten in place, the list keeping its
    // storage and length, count from the next play).
    const State* seenBegin_ = nullptr;
    const State* seenEnd_ = nullptr;
    bool known_ = false;
    bool passes_ = false;
};

} // namespace eng
