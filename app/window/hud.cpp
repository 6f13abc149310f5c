/*
 * Builds the rows of the key-hint panel and draws them, with the crosshair, through ImGui.
 * keyHints and phoneHints turn constant tables into pairs of text, the first putting in the
 * player's keys where they differ from the shipped ones; drawKeyHints lays out whichever rows it
 * is given. The draw functions need an ImGui frame in progress.
 */
#include "app/window/hud.hpp"

#include <imgui.h>

namespace frontend {

namespace {
struct KeyHint {
    const char* keys;
    const char* action;
    std::vector<const char*> ids;   ///< the rebindable actions it shows, in order
};
// Every key the game reads during play, in the game's own language.
const KeyHint kHints[] = {
    {"W A S D / panah", "jalan", {"maju", "kiri", "mundur", "kanan"}},
    {"Left Shift", "lari", {"lari"}},
    {"Space", "lompat", {"lompat"}},
    {"Mouse", "lihat sekeliling", {}},
    {"Klik kiri", "ambil ke tangan, tekan konter", {"tangan"}},
    {"E", "ambil untuk dipasang, tekan konter", {"ambil"}},
    {"Q", "taruh", {"taruh"}},
    {"Klik kanan", "lempar", {"lempar"}},
    {"R", "putar saat memasang", {"putar"}},
    {"Left Ctrl", "luruskan barang / sapu", {"luruskan"}},
    {"X", "balik barang", {"balik"}},
    {"Escape", "lepas atau kunci kursor", {"kursor"}},
    {"P", "pengaturan (jeda)", {"pengaturan"}},
    {"` atau F1", "konsol perintah", {}},
    {"F3", "sembunyikan petunjuk ini", {}},
};
constexpr float kHintFontSize = 12;

struct PhoneHint {
    const char* where;
    const char* action;
};
// The phone's controls, by the labels the buttons carry.
const PhoneHint kFingerWalk{"Geser kiri layar", "jalan, ke arah geseran"};
const PhoneHint kKeysWalk{"W A S D / panah", "jalan"};
const PhoneHint kPhoneHints[] = {
    {"Geser kanan layar", "lihat sekeliling"},
    {"Ambil", "ambil ke tangan, tekan konter"},
    {"Pasang", "ambil untuk dipasang, tekan konter"},
    {"Taruh", "taruh"},
    {"Lempar", "lempar"},
    {"Putar", "putar barang"},
    {"Pel", "keluarkan atau simpan sapu"},
    {"Pengaturan", "pengaturan (jeda)"},
    {"Cat Lantai", "cat lantai toko"},
    {"Simpan", "simpan toko"},
    {"` atau F1", "konsol perintah"},
    {"F3", "sembunyikan petunjuk ini"},
};

/// The row's keys: as shipped while its actions keep their default keys,
/// else the player's keys one after another.
std::string keysOf(const KeyHint& h, const ReboundKey& rebound) {
    // An empty std::function tests false, and rows without ids, such as the mouse, have nothing to
    // rebind; both keep the shipped text.
    if (!rebound || h.ids.empty()) return h.keys;
    std::string joined;
    for (const char* id : h.ids) {
        const std::string key = rebound(id);
        if (key.empty()) return h.keys;   // an action the game does not know
        if (!joined.empty()) joined += ' ';
        joined += key;
    }
    // The shipped text starts with the default keys ("W A S D / panah").
    const std::string shipped = h.keys;
    // rfind with start 0 matches only at the very beginning. The default movement keys join to "W
    // A S D", a prefix of the shipped text, so "/ panah" stays; with forward moved to "I" the
    // result is "I A S D" and is shown as it is.
    return shipped.rfind(joined, 0) == 0 ? shipped : joined;
}

} // namespace

HintRows keyHints(const ReboundKey& rebound) {
    HintRows out;
    for (const auto& h : kHints) out.emplace_back(keysOf(h, rebound), h.action);
    return out;
}

// The walking row comes first and depends on keysWalk; the jump row is added only for keys, and
// the button rows follow in both cases.
HintRows phoneHints(bool keysWalk) {
    const PhoneHint& walk = keysWalk ? kKeysWalk : kFingerWalk;
    HintRows out{{walk.where, walk.action}};
    if (keysWalk) out.emplace_back("Space", "lompat");
    for (const auto& h : kPhoneHints) out.emplace_back(h.where, h.action);
    return out;
}

void drawCrosshair(float scale) {
    const ImVec2 c(ImGui::GetIO().DisplaySize.x * 0.5f, ImGui::GetIO().DisplaySize.y * 0.5f);
    ImDrawList* list = ImGui::GetForegroundDrawList();
    // At scale 1 this gives a white disc of radius 4 on a dark one of 5.5, whose rim sets the dot
    // off from a bright scene.
    const float r = 3.0f * scale + 1;
    list->AddCircleFilled(c, r + 1.5f, IM_COL32(0, 0, 0, 140));
    list->AddCircleFilled(c, r, IM_COL32(255, 255, 255, 230));
}

void drawKeyHints(const Fonts& fonts, float scale, bool unfolded, const HintRows& rows) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // The pivot (0, 1) pins the window's bottom-left corner, so the auto-sized panel grows upwards
    // as rows are added.
    ImGui::SetNextWindowPos(ImVec2(10 * scale, screen.y - 10 * scale), ImGuiCond_Always, ImVec2(0, 1));
    ImGui::SetNextWindowBgAlpha(0.35f);
    ImGui::Begin("##key-hints", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs);
    // The font scale is relative to the base size: 12 at scale 2 with a base size of 24 gives
    // exactly 1.
    ImGui::SetWindowFontScale(kHintFontSize * scale / fonts.baseSize);
    if (!unfolded) {
        ImGui::TextUnformatted("F3: petunjuk tombol");
    } else if (ImGui::BeginTable("hints", 2)) {
        for (const auto& [keys, action] : rows) {
            ImGui::TableNextColumn();
            ImGui::TextColored(ImVec4(1, 0.85f, 0.4f, 1), "%s", keys.c_str());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(action.c_str());
        }
        // EndTable belongs only to a BeginTable that returned true, while End below is due
        // whatever Begin returned.
        ImGui::EndTable();
    }
    ImGui::End();
}

} // namespace frontend
