#pragma once
// Draws the engine's interface model with ImGui: every shown Canvas tree
// (images, buttons, sliders, input fields, text labels, in tree order), the
// speech labels over their objects and the immediate-mode boxes.
//
// Widget rectangles are in a 1280 x 720 reference canvas, top-left origin,
// y downwards, absolute; the canvas is scaled evenly to fit the window and
// centred. What a widget asks for (a press, a new slider value, the end of an
// edit) runs after the interface is drawn, between frames.
#include <functional>
#include <unordered_set>
#include <vector>

#include <imgui.h>

#include "app/window/frame_view.hpp"
#include "app/window/ui_context.hpp"
#include "app/window/world_labels.hpp"
#include "engine/replay/widget_request.hpp"

namespace frontend {

constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

/// How the reference canvas lands on a screen of a given size.
struct CanvasPlacement {
    float scale = 1;
    ImVec2 origin{0, 0};
    static CanvasPlacement fit(ImVec2 screen);
    ImVec2 point(float x, float y) const { return {origin.x + x * scale, origin.y + y * scale}; }
};

/// The shown labels that a panel drawn after them covers wholly (a page over
/// the play screen's name label, say). Pages let the world show faintly
/// through them; a label under one would read faintly behind the page's own
/// text, so these are not drawn. Screen-wide layers (flashes, the black
/// screen) are no panels: what lies under them stays as it was.
std::unordered_set<const eng::TextLabel*> labelsUnderPanels(const std::vector<const eng::SceneObject*>& canvases);

class CanvasPainter {
public:
    explicit CanvasPainter(const Fonts& fonts) : fonts_(fonts) {}

    /// Draws the frame's interface into a full-screen, see-through ImGui window.
    void draw(const FrameView& view, const eng::ImmediateGui& gui);
    /// The widgets' requests of this frame, to run once drawing is done
    /// (eng::applyWidgetRequest; the session's runWidgetRequest also records them).
    std::vector<eng::WidgetRequest> takeActions();
    /// Whether the mouse is over a widget (the game then does not get the click).
    bool mouseOverWidget() const { return overWidget_; }
    /// Whether a modal page was shown in the last drawn frame.
    bool modalShown() const { return modal_ != nullptr; }
    /// Where the world's labels were drawn in the last frame, in drawing order.
    const std::vector<PlacedWorldLabel>& worldLabels() const { return worldLabels_; }

private:
    void drawTree(const eng::SceneObject& o, ImDrawList* list);
    void drawImage(const eng::Image& image, ImDrawList* list);
    void drawLabel(const eng::TextLabel& label, ImDrawList* list);
    void drawButton(eng::Button& button, bool overImage);
    void drawSlider(eng::Slider& slider);
    void drawInputField(eng::InputField& field);
    void drawSpeech(const FrameView& view, ImDrawList* list, ImVec2 screen);
    void drawBoxes(const eng::ImmediateGui& gui, ImDrawList* list);
    /// Places the next widget on its rectangle, with padding that fills its height.
    ImVec2 placeWidget(const eng::UiRect& r);

    const Fonts& fonts_;
    CanvasPlacement place_;
    std::vector<eng::WidgetRequest> actions_;
    std::vector<PlacedWorldLabel> worldLabels_;
    bool overWidget_ = false;
    const eng::SceneObject* modal_ = nullptr;   ///< the shown modal page of this frame
    bool blocked_ = false;                      ///< widgets drawn now lie under it
    std::unordered_set<const eng::TextLabel*> hidden_;   ///< labels under a later panel this frame
};

} // namespace frontend
