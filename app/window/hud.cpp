#include "app/window/hud.hpp"

#include <imgui.h>

namespace frontend {

namespace {
struct KeyHint {
    const char* keys;
    const char* action;
};
constexpr KeyHint kHints[] = {
    {"W A S D / arrows", "walk"},
    {"Left Shift", "run"},
    {"Space", "jump"},
    {"Mouse", "look"},
    {"Left mouse", "take into the hand, press a counter"},
    {"E", "take to place, press a counter"},
    {"Q", "put down"},
    {"Right mouse", "throw"},
    {"R", "turn while placing"},
    {"X / Left Ctrl", "reset the turn"},
    {"Escape", "free or lock the cursor"},
    {"` or F1", "command console"},
    {"F3", "hide these hints"},
};
constexpr float kHintFontSize = 15;
} // namespace

void drawCrosshair(float scale) {
    const ImVec2 c(ImGui::GetIO().DisplaySize.x * 0.5f, ImGui::GetIO().DisplaySize.y * 0.5f);
    ImDrawList* list = ImGui::GetForegroundDrawList();
    const float r = 3.0f * scale + 1;
    list->AddCircleFilled(c, r + 1.5f, IM_COL32(0, 0, 0, 140));
    list->AddCircleFilled(c, r, IM_COL32(255, 255, 255, 230));
}

void drawKeyHints(const Fonts& fonts, float scale, bool unfolded) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(10 * scale, screen.y - 10 * scale), ImGuiCond_Always, ImVec2(0, 1));
    ImGui::SetNextWindowBgAlpha(0.45f);
    ImGui::Begin("##key-hints", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs);
    ImGui::SetWindowFontScale(kHintFontSize * scale / fonts.baseSize);
    if (!unfolded) {
        ImGui::TextUnformatted("F3: keys");
    } else if (ImGui::BeginTable("hints", 2)) {
        for (const auto& h : kHints) {
            ImGui::TableNextColumn();
            ImGui::TextColored(ImVec4(1, 0.85f, 0.4f, 1), "%s", h.keys);
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(h.action);
        }
        ImGui::EndTable();
    }
    ImGui::End();
}

} // namespace frontend
