/*
 * Draws the drop-down console with ImGui and keeps its scroll-back, command history and one
 * pending command. Enter in draw() echoes the line and stores it in submitted_, where it waits
 * until takeSubmitted() collects it; answers come back through print(). ImGui calls inputCallback
 * from inside draw() to filter typed characters and recall earlier commands.
 */
#include "app/window/console_panel.hpp"

#include <algorithm>
#include <sstream>

#include <imgui.h>
#include <imgui_stdlib.h>

namespace frontend {

namespace {
constexpr float kConsoleFontSize = 16;
}

int ConsolePanel::inputCallback(ImGuiInputTextCallbackData* data) {
    auto* self = static_cast<ConsolePanel*>(data->UserData);
    // The toggle key types a back-quote as well: it never belongs in a command.
    if (data->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) return data->EventChar == '`' ? 1 : 0;
    if (data->EventFlag == ImGuiInputTextFlags_CallbackHistory && !self->history_.empty()) {
        const int n = static_cast<int>(self->history_.size());
        // -1 means no entry is recalled. With three entries, Up gives 2, 1, 0 and stays at 0; Down
        // from 2 returns to -1, which leaves the line empty.
        if (data->EventKey == ImGuiKey_UpArrow) self->historyPos_ = self->historyPos_ < 0 ? n - 1 : std::max(0, self->historyPos_ - 1);
        else if (data->EventKey == ImGuiKey_DownArrow && self->historyPos_ >= 0) self->historyPos_ = self->historyPos_ + 1 < n ? self->historyPos_ + 1 : -1;
        data->DeleteChars(0, data->BufTextLen);
        if (self->historyPos_ >= 0) data->InsertChars(0, self->history_[static_cast<size_t>(self->historyPos_)].c_str());
    }
    return 0;
}

void ConsolePanel::toggle() {
    open_ = !open_;
    focus_ = open_;
}

std::optional<std::string> ConsolePanel::takeSubmitted() {
    auto s = std::move(submitted_);
    // A moved-from optional still holds a value, so without this reset the next call would hand
    // out a command again.
    submitted_.reset();
    return s;
}

void ConsolePanel::print(const std::string& text, bool error) {
    std::istringstream in(text);
    // One entry per row, so kMaxLines caps rows rather than calls.
    for (std::string line; std::getline(in, line);) lines_.push_back({line, error});
    while (lines_.size() > kMaxLines) lines_.pop_front();
    scrollDown_ = true;
}

void ConsolePanel::draw(const Fonts& fonts, float scale) {
    // Cleared before the early return, so a closed console doesn't keep reporting the mouse over
    // it.
    hovered_ = false;
    if (!open_) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(screen.x * 0.1f, 0), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(screen.x * 0.8f, screen.y * 0.45f), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.85f);
    ImGui::PushFont(fonts.mono);
    ImGui::Begin("Console  (` or F1 closes; 'help' lists the commands)", nullptr,
                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoResize);
    // Dividing by the font's own size gives 16 * scale pixels whatever size it was loaded at: 24
    // at scale 1.5.
    ImGui::SetWindowFontScale(kConsoleFontSize * scale / ImGui::GetFont()->FontSize);
    hovered_ = ImGui::IsWindowHovered(ImGuiHoveredFlags_RootAndChildWindows);
    const float inputHeight = ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("##scrollback", ImVec2(0, -inputHeight));
    for (const auto& l : lines_) {
        if (l.error) ImGui::TextColored(ImVec4(1, 0.45f, 0.4f, 1), "%s", l.text.c_str());
        else ImGui::TextUnformatted(l.text.c_str());
    }
    // Done once per print, so the user can scroll back up afterwards.
    if (scrollDown_) ImGui::SetScrollHereY(1.0f);
    scrollDown_ = false;
    ImGui::EndChild();

    ImGui::SetNextItemWidth(-1);
    // Focus goes to the next widget submitted, so this must precede InputText.
    if (focus_) ImGui::SetKeyboardFocusHere();
    focus_ = false;
    const auto flags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackCharFilter |
                       ImGuiInputTextFlags_CallbackHistory;
    if (ImGui::InputText("##command", &input_, flags, inputCallback, this)) {
        if (!input_.empty()) {
            print("> " + input_);
            history_.push_back(input_);
            submitted_ = input_;
        }
        input_.clear();
        historyPos_ = -1;
        focus_ = true;   // stay in the line for the next command
    }
    ImGui::End();
    ImGui::PopFont();
}

} // namespace frontend
