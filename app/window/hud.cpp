#include "app/window/hud.hpp"

#include <imgui.h>

namespace frontend {

namespace {
struct KeyHint {
    const char* keys;
    const char* action;
};
// Every key the game reads during play, in the game's own language.
constexpr KeyHint kHints[] = {
    {"W A S D / panah", "jalan"},
    {"Left Shift", "lari"},
    {"Space", "lompat"},
    {"Mouse", "lihat sekeliling"},
    {"Klik kiri", "ambil ke tangan, tekan konter"},
    {"E", "ambil untuk dipasang, tekan konter"},
    {"Q", "taruh"},
    {"Klik kanan", "lempar"},
    {"R", "putar saat memasang"},
    {"Left Ctrl", "luruskan barang; tangan kosong: sapu"},
    {"X", "balik barang"},
    {"Escape", "lepas atau kunci kursor"},
    {"P", "pengaturan (jeda)"},
    {"` atau F1", "konsol perintah"},
    {"F3", "sembunyikan petunjuk ini"},
};
constexpr float kHintFontSize = 12;
} // namespace

std::vector<std::pair<std::string, std::string>> keyHints() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& h : kHints) out.emplace_back(h.keys, h.action);
    return out;
}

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
    ImGui::SetNextWindowBgAlpha(0.35f);
    ImGui::Begin("##key-hints", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs);
    ImGui::SetWindowFontScale(kHintFontSize * scale / fonts.baseSize);
    if (!unfolded) {
        ImGui::TextUnformatted("F3: petunjuk tombol");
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
