/*
 * Writes the theme into ImGui's global style and picks the corner rounding for images. Sizes are
 * multiplied by the scale given to apply while colours are fixed, and imageRounding works in
 * unscaled reference pixels. apply needs a current ImGui context.
 */
#include "app/window/ui_theme.hpp"

#include <algorithm>

namespace frontend::theme {

namespace {
// ImGui takes channels as floats from 0 to 1, so 255 becomes 1; alpha is opaque unless given.
ImVec4 rgba(int r, int g, int b, int a = 255) { return ImVec4(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }
} // namespace

void apply(float scale) {
    ImGuiStyle& s = ImGui::GetStyle();
    // Starting from a fresh style drops what an earlier call set, so scales do not build up and
    // anything not set below has ImGui's default.
    s = ImGuiStyle();
    // At a scale of 1.5 the panel rounding of 10 becomes 15.
    s.WindowRounding = kPanelRounding * scale;
    s.ChildRounding = kPanelRounding * scale;
    s.FrameRounding = kButtonRounding * scale;
    s.PopupRounding = kButtonRounding * scale;
    s.GrabRounding = kButtonRounding * scale;
    s.ScrollbarRounding = kButtonRounding * scale;
    s.WindowBorderSize = 0;
    s.FrameBorderSize = 0;
    s.WindowPadding = ImVec2(12 * scale, 10 * scale);
    s.ItemSpacing = ImVec2(8 * scale, 6 * scale);
    ImVec4* c = s.Colors;
    c[ImGuiCol_Text] = rgba(245, 244, 240);
    c[ImGuiCol_TextDisabled] = rgba(150, 150, 160);
    c[ImGuiCol_WindowBg] = rgba(18, 24, 36, 215);
    c[ImGuiCol_PopupBg] = rgba(18, 24, 36, 235);
    c[ImGuiCol_Border] = rgba(255, 255, 255, 30);
    c[ImGuiCol_FrameBg] = rgba(255, 255, 255, 24);
    c[ImGuiCol_FrameBgHovered] = rgba(255, 255, 255, 40);
    c[ImGuiCol_FrameBgActive] = rgba(255, 255, 255, 56);
    c[ImGuiCol_Button] = rgba(38, 118, 196, 235);
    c[ImGuiCol_ButtonHovered] = rgba(58, 142, 222, 245);
    c[ImGuiCol_ButtonActive] = rgba(255, 176, 48, 255);
    c[ImGuiCol_SliderGrab] = rgba(255, 196, 64);
    c[ImGuiCol_SliderGrabActive] = rgba(255, 220, 120);
    c[ImGuiCol_CheckMark] = rgba(255, 196, 64);
    c[ImGuiCol_Header] = rgba(38, 118, 196, 160);
    c[ImGuiCol_HeaderHovered] = rgba(58, 142, 222, 200);
    c[ImGuiCol_HeaderActive] = rgba(58, 142, 222, 240);
    c[ImGuiCol_TableRowBg] = rgba(0, 0, 0, 0);
    c[ImGuiCol_TableRowBgAlt] = rgba(255, 255, 255, 8);
    c[ImGuiCol_ScrollbarBg] = rgba(0, 0, 0, 40);
    c[ImGuiCol_ScrollbarGrab] = rgba(255, 255, 255, 60);
}

float imageRounding(const eng::Image& image) {
    // A radius of 0 counts as given and means square corners; only a negative one leaves the
    // choice to the theme.
    if (image.cornerRadius >= 0) return image.cornerRadius;
    // Pictures over the whole screen (flashes, fades) keep their corners.
    const bool fullScreen = image.rect.w >= 1200 && image.rect.h >= 680;
    // Half of the shorter side is the limit, so a 12 by 40 picture gets 6 instead of 10, and a
    // 1280 by 720 one gets 0.
    return fullScreen ? 0 : std::min({kPanelRounding, image.rect.w / 2, image.rect.h / 2});
}

} // namespace frontend::theme
