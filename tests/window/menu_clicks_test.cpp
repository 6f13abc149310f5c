// The town's menu pages clicked as a player clicks them: through the window's
// interface painter, at the buttons' places on screen.
#include <gtest/gtest.h>

#include <imgui.h>

#include "app/window/canvas_painter.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"

namespace {

class MenuClicksTest : public ::testing::Test, protected testing_support::TestSession {
protected:
    MenuClicksTest() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1280, 720);
        fonts_.regular = fonts_.mono = io.Fonts->AddFontDefault();
        unsigned char* pixels;
        int w, h;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        frames(2);
    }
    ~MenuClicksTest() override { ImGui::DestroyContext(); }

    bool shown(const char* name) {
        eng::SceneObject* o = scene().findByName(name, true);
        return o && o->activeInHierarchy();
    }
    /// Presses the mouse on the middle of a button's place, as the window
    /// does: one drawn frame up, one down, one up, then what was asked runs
    /// and the game steps.
    void clickOn(const char* button) {
        eng::SceneObject* o = scene().findByName(button, true);
        ASSERT_NE(o, nullptr) << button;
        const eng::UiRect r = o->get<eng::Button>()->rect;
        for (bool down : {false, true, false}) drawWithMouse(r.x + r.w / 2, r.y + r.h / 2, down);
        for (auto& action : painter_.takeActions()) eng::applyWidgetRequest(action);
        frames(1);
    }

private:
    void drawWithMouse(float x, float y, bool down) {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = 1.0f / 60;
        io.MousePos = ImVec2(x, y);
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        frontend::FrameView view;
        frontend::collectFrame(scene(), 16.0f / 9, view);
        painter_.draw(view, scene().gui());
        ImGui::Render();
    }

    frontend::Fonts fonts_;
    frontend::CanvasPainter painter_{fonts_};
};

TEST_F(MenuClicksTest, EachClickOnAPageOverTheMenuReachesThatPageAlone) {
    // The privacy notice waits for its answer: the menu's Main under its text
    // and the update notes' close beside it take no click meanwhile.
    for (const char* b : {"TombolPlay", "TombolTutupUpdateLog", "TombolYoutube"}) clickOn(b);
    EXPECT_TRUE(shown("PagePP"));
    EXPECT_TRUE(shown("PageMenu")) << "the game started under the privacy notice";
    EXPECT_TRUE(shown("UpdateLog"));
    EXPECT_TRUE(scene().app().openedURLs().empty());
    clickOn("TombolSetujuPP");
    EXPECT_FALSE(shown("PagePP"));
    clickOn("TombolPengaturan");
    ASSERT_TRUE(shown("PageSettings"));
    for (const char* b : {"TombolJarakDekat", "TombolJarakSedang", "TombolJarakJauh", "TombolLihat10", "TombolLihat30",
                          "TombolLihat50", "TombolLihat100", "TombolHudSembunyi", "TombolHudTampil", "TombolHdNyala",
                          "TombolHdMati", "TombolBayanganNyala", "TombolBayanganMati"})
        clickOn(b);
    EXPECT_TRUE(shown("PageMenu")) << "no click started the game";
    EXPECT_TRUE(scene().app().openedURLs().empty()) << "no click opened a link";
    EXPECT_FALSE(scene().app().quitRequested());
    clickOn("TombolTutupPengaturan");
    EXPECT_FALSE(shown("PageSettings"));
    clickOn("TombolKredit");
    ASSERT_TRUE(shown("PageCredits"));
    clickOn("TombolTutupKredit");
    EXPECT_FALSE(shown("PageCredits"));
    clickOn("TombolPlay");
    EXPECT_FALSE(shown("PageMenu"));
    EXPECT_TRUE(shown("Player"));
}

} // namespace
