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
    std::string current_;
    float elapsed_ = 0;
};

} // namespace eng
