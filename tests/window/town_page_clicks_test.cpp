// Pages of the running town clicked as a player clicks them: through the
// window's interface painter, at the buttons' places on screen, so a page
// drawn under another one (and so under its veil) shows as a click that
// does nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/uangSystem.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"
#include "tests/window/headless_interface.hpp"

namespace {

class TownPageClicksTest : public ::testing::Test, protected testing_support::TestSession {
protected:
    TownPageClicksTest() {
        frames(1);
        run("press TombolSetujuPP");
        run("press TombolPlay");
        frames(1);
    }

    bool shown(const char* name) {
        eng::SceneObject* o = scene().findByName(name, true);
        return o && o->activeInHierarchy();
    }
    float& money() { return scene().findFirst<game::uangSystem>()->uang; }
    /// The mouse pressed and let go on a point of the reference canvas, then
    /// what the interface asked for runs and the game steps.
    void clickAt(float x, float y) {
        for (bool down : {false, true, false}) ui_.frame(scene(), x, y, down);
        for (auto& action : ui_.painter.takeActions()) eng::applyWidgetRequest(action);
        frames(1);
    }
    void clickOn(const char* button) {
        ASSERT_TRUE(shown(button)) << button;
        const eng::UiRect r = scene().findByName(button, true)->get<eng::Button>()->rect;
        clickAt(r.x + r.w / 2, r.y + r.h / 2);
    }

private:
    testing_support::HeadlessInterface ui_{1.0f};
};

TEST_F(TownPageClicksTest, SettingsComeOverThePageOfThePlaceThePlayerStandsAt) {
    // The zone the player stands in, the page it opened, and a button on it.
    struct Place {
        const char* zone;
        const char* page;
        const char* button;
    };
    for (const Place& p : {Place{"ZonaGacha", "PageGacha", "TombolGacha"},
                           Place{"ZonaTokoKomputer", "PageTokoKomputer", "TombolLihatKatalogPC"}}) {
        SCOPED_TRACE(p.page);
        money() = 5000;
        const eng::Vec3 at = scene().findByName(p.zone)->position();
        run("player pos " + std::to_string(at.x) + " 6.21 " + std::to_string(at.z));
        run("run 1");
        ASSERT_TRUE(shown(p.page));
        run("call MenuSystem klikSetting");   // as P does
        clickOn(p.button);
        EXPECT_EQ(money(), 5000) << "the paused game's page took the click";
        EXPECT_FALSE(shown("PageKatalogPC"));
        clickOn("TombolTutupPengaturan");
        EXPECT_FALSE(shown("PageSettings")) << "the settings' own close took the click";
        EXPECT_EQ(scene().time().timeScale, 1);
        run("player pos -426 6.21 -462.5");   // away: the gacha's page goes, the store's stays until closed
        run("run 1");
        run("call triggerBeliToko close");
    }
}

TEST_F(TownPageClicksTest, APlacesCoveringPageBlocksThePlayScreensButtons) {
    struct Place {
        const char* zone;
        const char* page;
    };
    for (const Place& p : {Place{"ZonaDekorasi", "PageDekorasi"}, Place{"ZonaTokoKomputer", "PageTokoKomputer"}}) {
        SCOPED_TRACE(p.page);
        const eng::Vec3 at = scene().findByName(p.zone)->position();
        run("player pos " + std::to_string(at.x) + " 6.21 " + std::to_string(at.z));
        run("run 1");
        ASSERT_TRUE(shown(p.page));
        for (const char* button : {"TombolPengaturanMain", "TombolCatLantai"}) clickOn(button);
        EXPECT_FALSE(shown("PageSettings")) << "the settings opened under the page";
        EXPECT_FALSE(shown("PagePaintShop")) << "the floor paint opened under the page";
        run("player pos -426 6.21 -462.5");
        run("run 1");
        if (shown(p.page)) run("call triggerBeliToko close");
    }
}

} // namespace
