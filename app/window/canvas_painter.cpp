/*
 * Draws the game's canvases, speech and immediate boxes into one full-screen ImGui window, and
 * gathers what the player does to the widgets. Layout is in reference pixels: draw sets place_
 * first, and the other drawing methods scale through it. Before painting, draw looks for the last
 * modal page and for labels hidden by later panels; drawTree then walks the objects in that same
 * order, parent before children. Presses, slides and edits wait in actions_ until takeActions
 * collects them, so the tree is not acted on while it is being walked.
 */
#include "app/window/canvas_painter.hpp"

#include <algorithm>

#include <glm/geometric.hpp>
#include <imgui_stdlib.h>

#include "app/window/text_layout.hpp"
#include "app/window/ui_theme.hpp"
#include "app/window/world_labels.hpp"

namespace frontend {

namespace {
constexpr float kWidgetFontSize = 18;     // reference pixels
constexpr float kSpeechWrap = 360;        // reference pixels
constexpr ImU32 kPanelColor = theme::kPanel;

ImU32 color32(const eng::Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

std::vector<TextSpan> spansOf(const eng::TextLabel& l) {
    const glm::vec4 base(l.color.r, l.color.g, l.color.b, l.color.a);
    if (l.richText) return parseRichText(l.text, base);
    return {TextSpan{l.text, base}};
}

/// The last shown modal page in drawing order under `o`, or keeps `found`.
void findModal(const eng::SceneObject& o, const eng::SceneObject*& found) {
    if (!o.activeSelf()) return;
    // A later find replaces an earlier one and children come after their parent, so a page nested
    // in another wins.
    if (o.get<eng::ModalPage>()) found = &o;
    for (const auto& child : o.children()) findModal(*child, found);
}

constexpr ImU32 kVeil = IM_COL32(0, 0, 0, 120);

bool inside(const eng::UiRect& inner, const eng::UiRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Images this wide are kept out of the panels; a full-screen one would otherwise hide each label
// drawn before it.
bool screenWide(const eng::UiRect& r) {
    return r.x <= 0 && r.y <= 0 && r.x + r.w >= kReferenceWidth && r.y + r.h >= kReferenceHeight;
}

/// The shown labels and panels of a tree, numbered in drawing order.
struct Drawn {
    std::vector<std::pair<size_t, const eng::TextLabel*>> labels;
    std::vector<std::pair<size_t, eng::UiRect>> panels;
    size_t next = 0;
    void visit(const eng::SceneObject& o) {
        if (!o.activeSelf()) return;
        // The image and label of one object share its number, and the test asks for a strictly
        // later panel, so a panel does not hide its own label. The count runs on from one canvas
        // to the next, so a later canvas can cover an earlier one.
        const size_t at = next++;
        if (const auto* image = o.get<eng::Image>();
            image && image->enabled && image->color.a > 0 && !screenWide(image->rect))
            panels.emplace_back(at, image->rect);
        if (const auto* label = o.get<eng::TextLabel>(); label && label->enabled && !label->worldSpace && !label->text.empty())
            labels.emplace_back(at, label);
        for (const auto& child : o.children()) visit(*child);
    }
};
} // namespace

// A label is dropped only when a single later panel covers it whole. Under a panel at 0,0 of
// 200x50, a label at 10,10 of 100x20 is hidden; moved to x 150 it would reach 250, past 200, and
// stays.
std::unordered_set<const eng::TextLabel*> labelsUnderPanels(const std::vector<const eng::SceneObject*>& canvases) {
    Drawn drawn;
    for (const auto* canvas : canvases) drawn.visit(*canvas);
    std::unordered_set<const eng::TextLabel*> under;
    for (const auto& [labelAt, label] : drawn.labels)
        for (const auto& [panelAt, rect] : drawn.panels)
            if (panelAt > labelAt && inside(label->rect, rect)) {
                under.insert(label);
                break;
            }
    return under;
}

// The smaller ratio wins, so the whole reference area fits, and the space left over is split
// evenly: a screen of the reference height and twice its width has scale 1 and a margin of half
// the reference width on each side.
CanvasPlacement CanvasPlacement::fit(ImVec2 screen) {
    CanvasPlacement p;
    p.scale = std::min(screen.x / kReferenceWidth, screen.y / kReferenceHeight);
    p.origin = ImVec2((screen.x - kReferenceWidth * p.scale) * 0.5f, (screen.y - kReferenceHeight * p.scale) * 0.5f);
    return p;
}

void CanvasPainter::draw(const FrameView& view, const eng::ImmediateGui& gui) {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    place_ = CanvasPlacement::fit(screen);
    overWidget_ = false;

    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(screen);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::Begin("##game-interface", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
    // Dividing by the base size makes the font 18 reference pixels high whatever its base size is;
    // at scale 1.5 it is 27 pixels.
    ImGui::SetWindowFontScale(kWidgetFontSize * place_.scale / fonts_.baseSize);
    ImDrawList* list = ImGui::GetWindowDrawList();

    // A shown modal page blocks everything drawn before it.
    modal_ = nullptr;
    for (const auto* canvas : view.canvases) findModal(*canvas, modal_);
    blocked_ = modal_ != nullptr;
    // This holds until drawTree reaches modal_ and ends it; blocked_ tells whether the matching
    // EndDisabled is still owed.
    if (blocked_) ImGui::BeginDisabled();
    hidden_ = labelsUnderPanels(view.canvases);

    // Speech in the world lies under the screen's pages; immediate boxes over them.
    drawSpeech(view, list, screen);
    for (const auto* canvas : view.canvases) drawTree(*canvas, list);
    if (blocked_) ImGui::EndDisabled();   // a modal page that was never reached
    blocked_ = false;
    drawBoxes(gui, list);
    // Clicks beside a modal page's widgets land on its veil, not in the game.
    overWidget_ = ImGui::IsAnyItemHovered() || ImGui::IsAnyItemActive() || modal_ != nullptr;

    ImGui::End();
    ImGui::PopStyleVar(2);
}

// Swapping leaves the queue empty, so each request is handed out once.
std::vector<eng::WidgetRequest> CanvasPainter::takeActions() {
    std::vector<eng::WidgetRequest> out;
    out.swap(actions_);
    return out;
}

void CanvasPainter::drawTree(const eng::SceneObject& o, ImDrawList* list) {
    if (!o.activeSelf()) return;
    // The veil goes over what is painted so far, and the page is drawn on top with its widgets
    // live again. Objects after the page in drawing order are live too.
    if (&o == modal_ && blocked_) {
        ImGui::EndDisabled();
        blocked_ = false;
        list->AddRectFilled(ImVec2(0, 0), ImGui::GetIO().DisplaySize, kVeil);
    }
    // Widgets of different objects share names such as ##slider; the object's address keeps their
    // ImGui identities apart.
    ImGui::PushID(&o);
    const auto* image = o.get<eng::Image>();
    if (image && image->enabled) drawImage(*image, list);
    if (auto* b = o.get<eng::Button>(); b && b->enabled) drawButton(*b, image && image->enabled);
    if (auto* s = o.get<eng::Slider>(); s && s->enabled) drawSlider(*s);
    if (auto* f = o.get<eng::InputField>(); f && f->enabled) drawInputField(*f);
    if (auto* l = o.get<eng::TextLabel>(); l && l->enabled && !l->worldSpace && !hidden_.count(l)) drawLabel(*l, list);
    for (const auto& child : o.children()) drawTree(*child, list);
    ImGui::PopID();
}

void CanvasPainter::drawImage(const eng::Image& image, ImDrawList* list) {
    const auto& r = image.rect;
    const float rounding = theme::imageRounding(image) * place_.scale;
    const ImVec2 a = place_.point(r.x, r.y), b = place_.point(r.x + r.w, r.y + r.h);
    list->AddRectFilled(a, b, color32(image.color), rounding);
    // Panels get a faint light rim, so they sit on the picture rather than in it.
    if (rounding > 0 && r.w > 60 && r.h > 30) list->AddRect(a, b, theme::kPanelEdge, rounding, 0, std::max(1.0f, place_.scale));
}

void CanvasPainter::drawLabel(const eng::TextLabel& label, ImDrawList* list) {
    if (label.text.empty()) return;
    const auto spans = spansOf(label);
    TextBlock block{&spans, label.fontSize * place_.scale, place_.scale, label.rect.w * place_.scale};
    if (label.shrinkToFit && label.rect.h > 0)
        block.fontSize = fittingFontSize(fonts_, block, ImVec2(label.rect.w * place_.scale, label.rect.h * place_.scale),
                                         block.fontSize * 0.5f);
    drawText(list, fonts_, block, place_.point(label.rect.x, label.rect.y));
}

ImVec2 CanvasPainter::placeWidget(const eng::UiRect& r) {
    ImGui::SetCursorScreenPos(place_.point(r.x, r.y));
    const float fontPx = ImGui::GetFontSize();
    const float h = r.h * place_.scale;
    // ImGui makes a frame as high as its font plus twice this padding: height 40 with an 18-pixel
    // font gives 11, and 18 + 22 = 40. A rect lower than the font still gets 1 pixel. The style
    // stays pushed, and the caller pops it once its widget is drawn.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(6 * place_.scale, std::max(1.0f, (h - fontPx) * 0.5f)));
    return ImVec2(r.w * place_.scale, h);
}

void CanvasPainter::drawButton(eng::Button& button, bool overImage) {
    const ImVec2 size = placeWidget(button.rect);
    int colors = 0;
    if (overImage) {
        // The button's own image is its face: only the hover and press tints show.
        ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(0, 0, 0, 0));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, IM_COL32(255, 255, 255, 40));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, IM_COL32(255, 255, 255, 80));
        colors = 3;
    }
    if (!button.interactable) ImGui::BeginDisabled();
    // ImGui does not show what follows ##, but it keeps the identity from being empty when the
    // button has no label.
    const std::string id = button.label + "##button";
    if (ImGui::Button(id.c_str(), size))
        actions_.push_back({eng::WidgetRequest::Kind::Press, button.object(), 0, {}});
    if (!button.interactable) ImGui::EndDisabled();
    ImGui::PopStyleColor(colors);
    ImGui::PopStyleVar();
}

void CanvasPainter::drawSlider(eng::Slider& slider) {
    const ImVec2 size = placeWidget(slider.rect);
    ImGui::SetNextItemWidth(size.x > 0 ? size.x : 200 * place_.scale);
    // The slider moves a copy; slider.value is left alone here and the new value travels in the
    // request.
    float v = slider.value;
    if (ImGui::SliderFloat("##slider", &v, slider.minValue, slider.maxValue, "%.2f"))
        actions_.push_back({eng::WidgetRequest::Kind::Slide, slider.object(), v, {}});
    ImGui::PopStyleVar();
}

void CanvasPainter::drawInputField(eng::InputField& field) {
    const ImVec2 size = placeWidget(field.rect);
    ImGui::SetNextItemWidth(size.x > 0 ? size.x : 240 * place_.scale);
    // The interface types into the field itself; the change is still told, so
    // that a recording keeps what the game could read while typing.
    if (ImGui::InputTextWithHint("##input", field.placeholder.c_str(), &field.text))
        actions_.push_back({eng::WidgetRequest::Kind::Edit, field.object(), 0, field.text});
    // This asks about the item drawn last, so it has to follow the text field directly. When both
    // fire in one frame, Edit is queued ahead of EndEdit.
    if (ImGui::IsItemDeactivatedAfterEdit())
        actions_.push_back({eng::WidgetRequest::Kind::EndEdit, field.object(), 0, field.text});
    ImGui::PopStyleVar();
}

// Works in three passes: collect the speech in view, measure it, then place the boxes together.
// shown and requests grow in step, so one index, p.request included, fits both lists.
void CanvasPainter::drawSpeech(const FrameView& view, ImDrawList* list, ImVec2 screen) {
    struct Shown {
        std::vector<TextSpan> spans;
        TextBlock block;
    };
    std::vector<Shown> shown;
    std::vector<WorldLabelRequest> requests;
    for (const auto& s : view.speech) {
        if (s.label->text.empty()) continue;
        const float distance = glm::distance(s.position, view.camera.position);
        // A worldRange of 0 sets no limit of its own, leaving the far clip: at distance 12, a
        // range of 10 hides the text, while 0 keeps it if the far clip allows.
        if (distance > view.camera.farClip || (s.label->worldRange > 0 && distance > s.label->worldRange)) continue;
        const auto at = view.camera.toScreen(s.position, {screen.x, screen.y});
        if (!at) continue;
        shown.push_back({spansOf(*s.label), {}});
        shown.back().block = {nullptr, s.label->fontSize * place_.scale, place_.scale, kSpeechWrap * place_.scale};
        requests.push_back({ImVec2(at->x, at->y), {}, distance, s.label->givesWay});
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i].block.spans = &shown[i].spans;   // the list has stopped growing: its texts stay put
        requests[i].size = measureText(fonts_, shown[i].block);
    }
    worldLabels_ = placeWorldLabels(requests, screen, 6 * place_.scale);
    for (const PlacedWorldLabel& p : worldLabels_) {
        list->AddRectFilled(p.boxMin, p.boxMax, kPanelColor, 6 * place_.scale);
        drawText(list, fonts_, shown[p.request].block, p.textTopLeft, requests[p.request].size.x, true);
    }
}

void CanvasPainter::drawBoxes(const eng::ImmediateGui& gui, ImDrawList* list) {
    for (const auto& box : gui.boxes()) {
        const ImVec2 a = place_.point(box.rect.x, box.rect.y);
        const ImVec2 b = place_.point(box.rect.x + box.rect.w, box.rect.y + box.rect.h);
        list->AddRectFilled(a, b, kPanelColor, 4 * place_.scale);
        list->AddRect(a, b, IM_COL32(255, 255, 255, 60), 4 * place_.scale);
        const std::vector<TextSpan> spans{TextSpan{box.text, glm::vec4(1)}};
        // The text sits 4 reference pixels in from each side: a box 200 wide at scale 1.5 is 300
        // pixels, and its text wraps at 288.
        TextBlock block{&spans, kWidgetFontSize * place_.scale, place_.scale, b.x - a.x - 8 * place_.scale};
        drawText(list, fonts_, block, ImVec2(a.x + 4 * place_.scale, a.y + 3 * place_.scale), b.x - a.x - 8 * place_.scale, true);
    }
}

} // namespace frontend
