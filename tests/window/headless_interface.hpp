#pragma once
// ImGui without a renderer for the interface tests: frames are built and
// ended, never drawn, with the mouse wherever the test puts it.
#include <imgui.h>

#include "app/window/canvas_painter.hpp"
#include "engine/scene.hpp"

namespace testing_support {

class HeadlessInterface {
public:
    /// A context whose display is `scale` times the 1280 x 720 reference canvas.
    explicit HeadlessInterface(float scale) : scale_(scale) {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1280 * scale, 720 * scale);
        fonts.regular = fonts.mono = io.Fonts->AddFontDefault();
        unsigned char* pixels;
        int w, h;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~HeadlessInterface() { ImGui::DestroyContext(); }
    HeadlessInterface(const HeadlessInterface&) = delete;
    HeadlessInterface& operator=(const HeadlessInterface&) = delete;

    /// One interface frame of `scene` with the mouse at a reference-canvas point.
    void frame(eng::Scene& scene, float x, float y, bool down) {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = 1.0f / 60;
        io.MousePos = ImVec2(x * scale_, y * scale_);
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        frontend::FrameView view;
        frontend::collectFrame(scene, 16.0f / 9, view);
        painter.draw(view, scene.gui());
        ImGui::Render();
    }

    frontend::Fonts fonts;
    frontend::CanvasPainter painter{fonts};

private:
    float scale_;
};

} // namespace testing_support
