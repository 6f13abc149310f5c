// The running town's interface as the window draws it: pages that block
// what lies under them, and labels inside their buttons.
#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/pref_keys.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"
#include "tests/window/headless_interface.hpp"

namespace {

class TownInterfaceTest : public ::testing::Test {
protected:
    eng::Scene& scene() { return session_->scene(); }
    /// One frame of the game, then one of its interface, and what it asked for.
    void frame(float x, float y, bool down) {
        session_->step();
        ui.frame(scene(), x, y, down);
        for (auto& a : ui.painter.takeActions()) eng::applyWidgetRequest(a);
    }
    void click(float x, float y) {
        frame(x, y, false);
        frame(x, y, true);
        frame(x, y, false);
    }
    /// Clicks the middle of the named button.
    void clickButton(const char* name) {
        const eng::UiRect r = scene().findByName(name, true)->get<eng::Button>()->rect;
        click(r.x + r.w / 2, r.y + r.h / 2);
    }

    testing_support::TestSession session_;
    testing_support::HeadlessInterface ui{1};
};

TEST_F(TownInterfaceTest, TheBuyingPageBlocksTheDesktopButtonsUnderIt) {
    frame(0, 0, false);
    clickButton("TombolPlay");
    scene().findByName("PagePC", true)->setActive(true);   // as walking up to the shop computer does
    clickButton("TombolBukaToko");
    ASSERT_EQ(scene().prefs().getFloat(game::keys::toko), 1);
    clickButton("TombolBeliBarang");
    ASSERT_TRUE(scene().findByName("PageBeliBarang", true)->activeSelf());
    // The close-shop switch lies under the page: no part of it may react.
    const eng::UiRect close = scene().findByName("TombolTutupToko", true)->get<eng::Button>()->rect;
    click(close.x + 10, close.y + close.h / 2);
    click(close.x + close.w - 10, close.y + close.h / 2);
    EXPECT_EQ(scene().prefs().getFloat(game::keys::toko), 1);
    clickButton("TombolTutupBeli");
    EXPECT_FALSE(scene().findByName("PageBeliBarang", true)->activeSelf());
    clickButton("TombolTutupToko");
    EXPECT_EQ(scene().prefs().getFloat(game::keys::toko), 0);
}

TEST_F(TownInterfaceTest, EveryLabelOfAButtonSitsInsideIt) {
    frame(0, 0, false);
    int checked = 0;
    scene().forEachObject([&](eng::SceneObject& o) {
        auto* button = o.get<eng::Button>();
        if (!button) return;
        for (auto& child : o.children()) {
            auto* label = child->get<eng::TextLabel>();
            if (!label) continue;
            const eng::UiRect b = button->rect, l = label->rect;
            EXPECT_TRUE(l.x >= b.x && l.y >= b.y && l.x + l.w <= b.x + b.w && l.y + l.h <= b.y + b.h)
                << o.name << "/" << child->name;
            ++checked;
        }
    });
    EXPECT_GE(checked, 13) << "ten batch prices and three shelf prices";
}

} // namespace
