#pragma once
// The talk pattern every story character shares: the player walking into the
// character's trigger volume schedules `chatDimulai` one second later, once
// per scene load; `chatDimulai` starts the character's talk, a table of steps
// played by one runner (`playTalk`). Each step sets a line (or leaves the
// label as it is), runs its actions, then waits its seconds; the first line
// comes with the pop-up cue. A character may turn to the player as it begins.
#include <span>

#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/sequence.hpp"
#include "engine/ui.hpp"

namespace game {

/// One row of a talk: the text set on `chat` (nullptr: unchanged), the
/// step's other actions, and the seconds waited after it (0: the talk ends).
template <class Character>
struct TalkStep {
    const char* text;
    float wait;
    void (*actions)(Character&) = nullptr;
};

class StoryCharacter : public eng::Behaviour {
public:
    eng::Ref<eng::TextLabel> chat;   ///< the speech label; each line replaces the whole text
    bool gas = false;                ///< talk started: set when the talk is scheduled
    /// The figure that turns to face the player as the talk begins (the
    /// figure alone, not the trigger volume); none keeps its pose.
    eng::Ref<eng::SceneObject> badan;

    /// Seconds between the player's entry and the first line.
    static constexpr float kTalkDelay = 1.0f;
    /// Seconds `badan` takes to turn to the player.
    static constexpr float kTurnSeconds = 0.4f;

    void onTriggerEnter(eng::SceneObject& other) override;

    /// Starts the talk sequence `chatUI`.
    void chatDimulai();

protected:
    /// The character's talk, usually `playTalk(*this, its table)`.
    virtual eng::Sequence chatUI() = 0;
    /// Sets the speech label's text, if the label still exists.
    void say(const char* text);

    /// Plays the steps; a talk opens with the pop-up cue, a character's
    /// later sequences (rewards, requests) may open without it.
    template <class Character>
    static eng::Sequence playTalk(Character& who, std::span<const TalkStep<Character>> steps, bool popUpFirst = true);

private:
    void popUp();
    eng::Sequence turnToPlayer();
};

template <class Character>
eng::Sequence StoryCharacter::playTalk(Character& who, std::span<const TalkStep<Character>> steps, bool popUpFirst) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const TalkStep<Character>& step = steps[i];
        if (i == 0 && popUpFirst) who.popUp();
        if (step.text) who.say(step.text);
        if (step.actions) step.actions(who);
        if (step.wait > 0) co_await eng::waitSeconds(step.wait);
    }
}

} // namespace game
