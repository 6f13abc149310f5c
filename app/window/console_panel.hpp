#pragma once
// The command console in the window: an input line and the answers, over the
// game. A submitted line is handed out by takeSubmitted() and run by the
// caller between frames, never while the interface is being drawn.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/window/ui_context.hpp"

struct ImGuiInputTextCallbackData;

namespace frontend {

class ConsolePanel {
public:
    bool isOpen() const { return open_; }
    void toggle();
    void draw(const Fonts& fonts, float scale);
    std::optional<std::string> takeSubmitted();
    /// Adds a command's answer (or any note) to the scroll-back.
    void print(const std::string& text, bool error = false);
    /// Whether the mouse is over the console (the game then does not get clicks).
    bool hovered() const { return hovered_; }

private:
    struct Line {
        std::string text;
        bool error;
    };
    static constexpr size_t kMaxLines = 400;
    bool open_ = false, focus_ = false, scrollDown_ = false, hovered_ = false;
    std::string input_;
    std::deque<Line> lines_;
    std::vector<std::string> history_;
    int historyPos_ = -1;
    std::optional<std::string> submitted_;

    /// Keeps the toggle key out of the line and walks the history with the arrows.
    static int inputCallback(ImGuiInputTextCallbackData* data);
};

} // namespace frontend
