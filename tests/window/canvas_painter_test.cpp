// The interface model drawn with ImGui: widgets sit on the scaled reference
// canvas and what they ask for runs after drawing.
#include <gtest/gtest.h>

#include <imgui.h>

#include "app/window/canvas_painter.hpp"
#include "engine/operations.hpp"
#include "tests/support/test_world.hpp"
#include "tests/window/headless_interface.hpp"

namespace {

// Scripted mouse frames go through the canvas painter, and counters show which widget operations
// came out. A small behaviour with three counters is the target; its operations are registered by
// name, so a widget's entry of object and name can reach them. The fixture sets up that behaviour
// and one canvas, draws through a headless ImGui and applies the painter's collected requests
// afterwards. Widget tests therefore click first, then run the actions, and read the result last.
// A separate table test checks how the canvas is fitted to a window.
class Till : public eng::BehaviourOf<Till> {
public:
    int presses = 0, changes = 0, edits = 0;
    void klikBayar() { ++presses; }
    void geser() { ++changes; }
    void ketik() { ++edits; }
};
// Runs during static initialisation, so that names such as "klikBayar" are known before a test
// puts them in a widget's list.
[[maybe_unused]] const bool registered = eng::registerBehaviour<Till>(
    "WindowTestTill", {LAPAK_OP(Till, klikBayar), LAPAK_OP(Till, geser), LAPAK_OP(Till, ketik)});

/// ImGui without a renderer, at 1.5 times the reference canvas.
class CanvasPainterTest : public testing_support::TestWorld {
protected:
    CanvasPainterTest() {
        till = spawn<Till>("Till");
        canvas = scene().create("Canvas");
        canvas->add<eng::Canvas>();
    }

    /// One interface frame with the mouse at a reference-canvas point.
    void frame(float x, float y, bool down) { ui.frame(scene(), x, y, down); }
    // Hover, press and release each get a frame of their own: by default an ImGui button reports
    // its click on release, and only if the press began on it.
    void click(float x, float y) {
        frame(x, y, false);
        frame(x, y, true);
        frame(x, y, false);
    }
    void runActions() {
        for (auto& a : painter.takeActions()) eng::applyWidgetRequest(a);
    }

    // At this scale the reference point (150, 120) becomes pixel (225, 180), which would miss a
    // button drawn unscaled between y 100 and 150.
    testing_support::HeadlessInterface ui{1.5f};
    // Refers to a member of `ui`, so `ui` has to stay declared above it.
    frontend::CanvasPainter& painter = ui.painter;
    Till* till = nullptr;
    eng::SceneObject* canvas = nullptr;
};

TEST(CanvasPlacementTest, TheReferenceCanvasFitsTheWindowEvenlyAndCentred) {
    // The scale is the smaller of width / 1280 and height / 720, and the origin is half the space
    // left over. For 640 x 720 that is 0.5, a canvas 360 high, and (720 - 360) / 2 = 180 above it.
    const struct { ImVec2 screen; float scale; ImVec2 origin; } cases[] = {
        {{1280, 720}, 1, {0, 0}},
        {{1920, 1080}, 1.5f, {0, 0}},
        {{1280, 1024}, 1, {0, 152}},
        {{640, 720}, 0.5f, {0, 180}},
        {{2560, 720}, 1, {640, 0}},
    };
    for (const auto& c : cases) {
        const auto p = frontend::CanvasPlacement::fit(c.screen);
        EXPECT_FLOAT_EQ(p.scale, c.scale);
        EXPECT_FLOAT_EQ(p.origin.x, c.origin.x);
        EXPECT_FLOAT_EQ(p.origin.y, c.origin.y);
    }
}

TEST_F(CanvasPainterTest, AClickedButtonPressesItsOperationAfterTheInterfaceIsDrawn) {
    auto* button = scene().create("Pay", canvas)->add<eng::Button>();
    button->label = "Bayar";
    button->rect = {100, 100, 200, 50};
    button->onClick.push_back({till, "klikBayar"});

    click(150, 120);
    EXPECT_EQ(till->presses, 0);   // nothing runs while the interface is drawn
    runActions();
    EXPECT_EQ(till->presses, 1);

    click(500, 500);   // beside the button
    runActions();
    EXPECT_EQ(till->presses, 1);
}

TEST_F(CanvasPainterTest, HiddenPagesAndLockedButtonsCannotBeClicked) {
    auto* page = scene().create("Page", canvas);
    auto* button = scene().create("Pay", page)->add<eng::Button>();
    button->rect = {100, 100, 200, 50};
    button->onClick.push_back({till, "klikBayar"});

    page->setActive(false);
    click(150, 120);
    runActions();
    EXPECT_EQ(till->presses, 0);

    // Shown again, so that only the lock can stop the second click.
    page->setActive(true);
    button->interactable = false;
    click(150, 120);
    runActions();
    EXPECT_EQ(till->presses, 0);
}

TEST_F(CanvasPainterTest, AShownModalPageBlocksTheWidgetsUnderItButNotItsOwn) {
    auto* under = scene().create("Under", canvas)->add<eng::Button>();
    under->rect = {100, 100, 200, 50};
    under->onClick.push_back({till, "klikBayar"});
    eng::SceneObject* page = scene().create("Modal", canvas);
    page->add<eng::ModalPage>();
    page->add<eng::Image>()->rect = {400, 300, 300, 200};
    auto* own = scene().create("Own", page)->add<eng::Button>();
    own->rect = {450, 350, 200, 50};
    own->onClick.push_back({till, "geser"});

    click(150, 120);
    runActions();
    EXPECT_EQ(till->presses, 0) << "under a shown modal page";
    EXPECT_TRUE(painter.mouseOverWidget()) << "the click lands on the veil, not in the game";
    click(500, 370);
    runActions();
    EXPECT_EQ(till->changes, 1);

    page->setActive(false);
    click(150, 120);
    runActions();
    EXPECT_EQ(till->presses, 1) << "reacts again once the page is closed";
}

TEST_F(CanvasPainterTest, SlidersAndInputFieldsReportTheirChanges) {
    auto* slider = scene().create("Sensitivity", canvas)->add<eng::Slider>();
    slider->rect = {100, 300, 400, 30};
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->onChange.push_back({till, "geser"});
    auto* field = scene().create("Message", canvas)->add<eng::InputField>();
    field->rect = {100, 400, 400, 30};
    field->onEndEdit.push_back({till, "ketik"});

    // The slider runs from x 100 to 500, so 480 is (480 - 100) / 400 = 0.95 of the way, about 9.5
    // of 10; the check below leaves some room.
    click(480, 315);   // near the right end of the slider
    runActions();
    EXPECT_GT(slider->value, 8);
    EXPECT_GE(till->changes, 1);

    click(200, 415);   // into the field, type, then click elsewhere
    // The character waits in ImGui's input queue until the next frame, when the focused field
    // takes it.
    ImGui::GetIO().AddInputCharacter('7');
    frame(200, 415, false);
    click(900, 600);
    runActions();
    EXPECT_EQ(field->text, "7");
    EXPECT_EQ(till->edits, 1);
}

} // namespace
