#include "game/core/PopupWindow.hpp"

#include "engine/operations.hpp"
#include "engine/scene.hpp"

namespace game {

static const bool registered = eng::registerBehaviour<PopupWindow>("PopupWindow");

void PopupWindow::onFirstFrame() {
    window = object()->child(0);
    popupAnimator = window ? window->get<eng::Animator>() : nullptr;
    if (window) window->setActive(false);
    firstFrameDone_ = true;
    // Texts queued before the window was known start their watcher now.
    if (!popupQueue.empty()) startWatcher();
}

void PopupWindow::AddToQueue(const std::string& text) {
    popupQueue.push_back(text);
    if (firstFrameDone_) startWatcher();
}

std::deque<std::string> PopupWindow::takeBack() {
    std::deque<std::string> back;
    if (window && window->activeSelf() && popupText) back.push_back(popupText->text);
    for (std::string& text : popupQueue) back.push_back(std::move(text));
    popupQueue.clear();
    if (queueChecker) stopSequence(queueChecker);
    queueChecker = {};
    if (window) window->setActive(false);
    return back;
}

void PopupWindow::startWatcher() {
    // A watcher that ended with its object hidden leaves a stale handle
    // behind; it must not keep the queue from ever being shown again.
    if (queueChecker && sequenceRunning(queueChecker)) return;
    queueChecker = startSequence(watchQueue());
}

eng::Sequence PopupWindow::watchQueue() {
    showNext();
    for (;;) {
        co_await eng::nextFrame();
        if (!animationIdle()) continue;
        if (popupQueue.empty()) break;
        showNext();
    }
    if (window) window->setActive(false);
    queueChecker = {};
}

void PopupWindow::showNext() {
    std::string text = std::move(popupQueue.front());
    popupQueue.pop_front();
    if (window) window->setActive(true);
    if (popupText) popupText->text = text;
    if (popupAnimator) popupAnimator->play(kShowState);
}

bool PopupWindow::animationIdle() const {
    // Without an animator there is nothing to wait for.
    return !popupAnimator || popupAnimator->currentTag() == kIdleTag;
}

} // namespace game
