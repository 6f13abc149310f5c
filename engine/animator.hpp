#pragma once
// A small animation state machine: boolean parameters, states with tags,
// playing a state, and states that pass to the next when they have run out.
#include <cstdint>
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
    /// The states, written whole or added to; each write tells the animator.
    class StateList {
    public:
        explicit StateList(Animator* owner)
            : offset_(static_cast<uint32_t>(reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(owner))) {}
        StateList(const StateList&) = default;
        StateList& operator=(const StateList& o) { return *this = o.list_; }
        StateList& operator=(std::vector<State> list) {
            list_ = std::move(list);
            owner().statesChanged();
            return *this;
        }
        void push_back(State s) {
            list_.push_back(std::move(s));
            owner().statesChanged();
        }
        auto begin() const { return list_.begin(); }
        auto end() const { return list_.end(); }
        size_t size() const { return list_.size(); }
        bool empty() const { return list_.empty(); }
        const State& operator[](size_t i) const { return list_[i]; }
        const State& front() const { return list_.front(); }

    private:
        Animator& owner() { return *reinterpret_cast<Animator*>(reinterpret_cast<char*>(this) - offset_); }
        std::vector<State> list_;
        uint32_t offset_;   ///< from the animator's start to this list
    };
    StateList states{this};
    std::map<std::string, bool> parameters;

    void setBool(const std::string& name, bool v) { parameters[name] = v; }
    bool getBool(const std::string& name) const;
    /// Plays a state from its start; an unknown name is ignored.
    void play(const std::string& state);
    const std::string& currentState() const { return current_; }
    std::string currentTag() const;

    void onCreate() override;
    /// A state that holds leaves nothing to do: the step then rests until
    /// the next play or write of the states (most animators hold their
    /// state, a walker's "Walk" and "Idle").
    void onFrame() override;

private:
    const State* find(const std::string& name) const;
    /// Whether the current state runs out into another, worked out again
    /// only after a play or a write of the states.
    bool passes() { return known_ ? passes_ : lookAgain(); }
    bool lookAgain();
    void statesChanged();
    std::string current_;
    float elapsed_ = 0;
    bool known_ = false;
    bool passes_ = false;
};

} // namespace eng
