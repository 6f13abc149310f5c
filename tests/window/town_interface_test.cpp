// The running town's interface as the window draws it: pages that block
// what lies under them, and labels inside their buttons.
#include <gtest/gtest.h>

#include "app/window/text_layout.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/MessageCard.hpp"
#include "game/core/notifSystem.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/core/uangSystem.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"
#include "tests/window/headless_interface.hpp"

namespace {

class TownInterfaceTest : public ::testing::Test, protected testing_support::TestSession {
protected:
    /// One frame of the game, then one of its interface, and what it asked for.
    void frame(float x, float y, bool down) {
        frames(1);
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

    bool shown(const char* name) { return scene().findByName(name, true)->activeInHierarchy(); }

    testing_support::HeadlessInterface ui{1};
};

TEST_F(TownInterfaceTest, TheBuyingPageBlocksTheDesktopButtonsUnderIt) {
    frame(0, 0, false);
    clickButton("TombolSetujuPP");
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

TEST_F(TownInterfaceTest, TheComputerStoresCatalogueTakesClicksOverItsFrontPage) {
    frame(0, 0, false);
    clickButton("TombolSetujuPP");
    clickButton("TombolPlay");
    run("sky day", 0);
    const eng::Vec3 zone = scene().findByName("ZonaTokoKomputer")->position();
    run("player pos " + std::to_string(zone.x) + " " + std::to_string(zone.y) + " " + std::to_string(zone.z), 0);
    for (int i = 0; i < 3; ++i) frame(0, 0, false);
    ASSERT_TRUE(shown("PageTokoKomputer"));
    clickButton("TombolLihatKatalogPC");
    ASSERT_TRUE(shown("PageKatalogPC"));
    auto* money = scene().findFirst<game::uangSystem>();
    money->uang = 1000;
    clickButton("BeliPcSultan1");
    EXPECT_EQ(money->uang, 100) << "the catalogue lies over the front page, not under its veil";
    clickButton("TombolKembaliKatalogPC");
    EXPECT_FALSE(shown("PageKatalogPC"));
    EXPECT_TRUE(shown("PageTokoKomputer"));
    clickButton("TombolTutupTokoKomputer");
    EXPECT_FALSE(shown("PageTokoKomputer"));
}

TEST_F(TownInterfaceTest, EveryNotificationFitsInsideItsCard) {
    // The card keeps its size; a message too long for it takes a smaller font.
    frame(0, 0, false);
    const eng::TextLabel& label = *scene().findFirst<game::notifSystem>()->notifUIPrefab->child(0)->get<eng::TextLabel>();
    ASSERT_TRUE(label.shrinkToFit);
    const ImVec2 box(label.rect.w, label.rect.h);
    for (const char* text : {game::notifText::duniaLain, game::notifText::spawnPohonOwol, game::notifText::rokokTerjual}) {
        const std::vector<frontend::TextSpan> spans{{text, glm::vec4(1)}};
        frontend::TextBlock block{&spans, label.fontSize, 1, label.rect.w};
        block.fontSize = frontend::fittingFontSize(ui.fonts, block, box, label.fontSize * 0.5f);
        const ImVec2 size = frontend::measureText(ui.fonts, block);
        EXPECT_LE(size.x, box.x) << text;
        EXPECT_LE(size.y, box.y) << text;
        EXPECT_GE(block.fontSize, label.fontSize * 0.5f) << text;
    }
    const std::vector<frontend::TextSpan> shortText{{game::notifText::rokokTerjual, glm::vec4(1)}};
    EXPECT_FLOAT_EQ(frontend::fittingFontSize(ui.fonts, {&shortText, label.fontSize, 1, label.rect.w}, box, 10),
                    label.fontSize)
        << "a message that fits keeps its size";
}

TEST_F(TownInterfaceTest, MessagesAndFlashesAreDrawnOverEveryPage) {
    // The interface draws the canvas's children in order, each over those before.
    frame(0, 0, false);
    const eng::SceneObject* canvas = scene().findByName("Interface", true);
    size_t lastPanel = 0, messages = 0, flashes = 0;
    for (size_t i = 0; i < canvas->children().size(); ++i) {
        const eng::SceneObject& child = *canvas->children()[i];
        if (child.name == "NotifSystemRoot") messages = i;
        else if (child.name == "BlinkSystemRoot") flashes = i;
        else if (child.get<eng::Image>()) lastPanel = i;
    }
    EXPECT_GT(messages, lastPanel) << "a message told at the computer shows over its desktop";
    EXPECT_GT(flashes, lastPanel);
}

TEST_F(TownInterfaceTest, NoMessageLiesOnTheDesktopsButtonsOrAPagesClose) {
    // The messages stack down the top right over every page: a full column
    // (the feed lets one more than its limit show) must leave every button of
    // the desktop and of its windows clear, the windows' closes and the shop's
    // switch among them, and the close of every page of play.
    frame(0, 0, false);
    clickButton("TombolSetujuPP");
    clickButton("TombolPlay");
    auto* feed = scene().findFirst<game::notifSystem>();
    auto* notifier = scene().findFirst<game::testfungsinotif>();
    ASSERT_TRUE(feed && notifier);
    for (int i = 0; i <= feed->maxMessage; ++i) notifier->SpuluhMinute();
    frames(150);
    std::vector<game::MessageCard*> cards;
    feed->notificationspawnRoot->getAllInChildren(cards, false);
    ASSERT_EQ(cards.size(), static_cast<size_t>(feed->maxMessage + 1));

    std::vector<eng::Button*> buttons;
    scene().findByName("PagePC", true)->getAllInChildren(buttons, true);
    for (const char* window : {"PageTopUp", "PageYutub", "PageKemal", "PageUndanganCaakar"})
        scene().findByName(window, true)->getAllInChildren(buttons, true);
    for (const char* close : {"TombolTutupDekorasi", "TombolTutupGacha", "TombolTutupBeli", "TombolTutupCat",
                              "TombolTutupKatalogPC", "TombolTutupTokoKomputer", "TombolTutupPengaturan"})
        buttons.push_back(scene().findByName(close, true)->get<eng::Button>());
    ASSERT_GT(buttons.size(), 20u);
    const auto overlap = [](const eng::UiRect& a, const eng::UiRect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    for (const game::MessageCard* card : cards)
        for (const eng::Button* button : buttons)
            EXPECT_FALSE(overlap(card->placed(), button->rect)) << button->object()->name << " lies under a message";
}

TEST_F(TownInterfaceTest, TheNameOfWhatIsLookedAtNeverShowsThroughAPage) {
    // The name label in the middle of the screen is drawn before the pages;
    // a page over it lets the world show faintly through, and the name too
    // (the gacha stand's name behind its page): it is left out while a page
    // lies over it, and nothing of the plain play screen is.
    frame(0, 0, false);
    clickButton("TombolSetujuPP");
    clickButton("TombolPlay");
    auto* name = scene().findByName("NamaInfo", true)->get<eng::TextLabel>();
    const auto under = [&] {
        frontend::FrameView view;
        frontend::collectFrame(scene(), 16.0f / 9, view);
        return frontend::labelsUnderPanels(view.canvases);
    };
    const eng::Vec3 gacha = scene().findByName("ZonaGacha", true)->position();
    run("player pos " + std::to_string(gacha.x) + " 6.21 " + std::to_string(gacha.z) + "", 3);
    ASSERT_TRUE(shown("PageGacha"));
    name->text = "Gacha Seni $300";   // as looking at the stand shows it
    EXPECT_EQ(under().count(name), 1u) << "the name shows through the gacha page";
    run("player pos -440 6.21 -462", 3);   // inside the shop, nothing open
    ASSERT_FALSE(shown("PageGacha"));
    name->text = "Gacha Seni $300";
    EXPECT_TRUE(under().empty()) << "a label of the play screen is left out: " << (*under().begin())->object()->name;
}

} // namespace
