#pragma once
// A popup with a queue: texts are shown one after another, each until the
// popup animation has returned to an "Idle"-tagged state.
#include <deque>
#include <string>

#include "engine/animator.hpp"
#include "engine/behaviour.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/sequence.hpp"
#include "engine/ui.hpp"

namespace game {

class PopupWindow : public eng::BehaviourOf<PopupWindow> {
public:
    eng::Ref<eng::TextLabel> popupText;       ///< the popup's rich text (wired in the scene)
    eng::Ref<eng::SceneObject> window;        ///< the popup's first child, found at its first frame
    eng::Ref<eng::Animator> popupAnimator;    ///< the animator on window
    std::deque<std::string> popupQueue;       ///< texts waiting
    eng::SequenceHandle queueChecker;         ///< the queue watcher while one runs

    static constexpr const char* kShowState = "PopupAnimation";
    static constexpr const char* kIdleTag = "Idle";

    void onFirstFrame() override;

    /// Queues a text and starts the watcher if none runs.
    void AddToQueue(const std::string& text);
    /// Takes back the text on show and those waiting, in order, and hides the
    /// window: for the one who filled it, once the popup's place is covered.
    std::deque<std::string> takeBack();

private:
    eng::Sequence watchQueue();
    void showNext();
    bool animationIdle() const;
    void startWatcher();
    bool firstFrameDone_ = false;
};

} // namespace game
