// The item buttons of the stock ordering page: batches of ten budget PC
// goods along the delivery row, and prices redrawn in their band whenever
// the game raises its price-change flag.
#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "game/decor/Fish.hpp"
#include "game/shell/MenuSystem.hpp"
#include "game/store/SystemBeliBarang.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/stock_templates.hpp"
#include "tests/game/stock_world.hpp"

using namespace game;

namespace {

// Checks the ordering page's buttons, which buy goods and also hold their own price. MenuSystem
// raises GantiHarga on a timer, the items draw new prices in response, and the labels follow with
// the next frame. Tests either raise the flag themselves or let the timer do it, then compare
// snapshots taken with prices(). The last test looks at layout alone.
struct StockItemTest : testing_support::StockWorld {
    MenuSystem* menu = spawn<MenuSystem>("MenuSystem");
    eng::SceneObject* page = scene().create("BelanjaPage");
    // Built from page, so it has to stay declared after it: members are initialised in the order
    // of declaration.
    std::vector<SystemBeliBarang*> items = makeItemButtons(scene(), *page, makeBudgetPcTemplate(scene()));

    // The core objects had their first frame in the base constructor; this step gives the menu and
    // the buttons theirs.
    StockItemTest() { step(); }

    // Accepts whole numbers only, both ends of the band included: 12.5 is cut to 12, differs from
    // itself and is rejected.
    static bool inBand(const SystemBeliBarang& item) {
        const auto band = item.DiToko ? SystemBeliBarang::kShopBand : SystemBeliBarang::kCheapBand;
        const float p = item.hargaBarang;
        return p == static_cast<float>(static_cast<int>(p)) && p >= static_cast<float>(band.lo) &&
               p <= static_cast<float>(band.hi);
    }
    std::vector<float> prices() const {
        std::vector<float> out;
        for (auto* item : items) out.push_back(item->hargaBarang);
        return out;
    }
};

TEST_F(StockItemTest, ButtonBuysTenItemsAlongTheDeliveryRow) {
    SystemBeliBarang* item = items[6];
    setMoney(item->hargaBarang);
    item->object()->get<eng::Button>()->press();
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxUang"});
    EXPECT_TRUE(core.notifications->messages.empty()) << "no message";

    std::vector<Fish*> goods = scene().findAll<Fish>();
    ASSERT_EQ(goods.size(), 10u);
    for (size_t i = 0; i < goods.size(); ++i) {
        EXPECT_EQ(goods[i]->name, item->nama1);
        // Goods are compared in the order found, item i against the i-th x of the row; height and
        // depth are the same for the whole batch.
        EXPECT_EQ(goods[i]->object()->position(),
                  eng::Vec3(SystemBeliBarang::kDeliveryX[i], SystemBeliBarang::kDeliveryY, SystemBeliBarang::kDeliveryZ));
    }

    // One short of the price. No time has passed since the first purchase, yet the press is
    // answered with the refusal cue, so these buttons have no cool-down like that of the stands.
    setMoney(item->hargaBarang - 1);
    item->object()->get<eng::Button>()->press();
    EXPECT_EQ(money(), item->hargaBarang - 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxFart"});
    EXPECT_EQ(scene().findAll<Fish>().size(), 10u);
}

TEST_F(StockItemTest, LabelShowsThePriceWithADollarSign) {
    items[0]->hargaBarang = 125;
    step();
    EXPECT_EQ(items[0]->hargaTXT->text, "$125");
}

TEST_F(StockItemTest, PricesAreRedrawnInTheirBandOnlyAfterTheFlag) {
    // Both kinds of item must be present, or one of the two bands would go unchecked below.
    ASSERT_TRUE(std::any_of(items.begin(), items.end(), [](auto* i) { return i->DiToko; }));
    ASSERT_TRUE(std::any_of(items.begin(), items.end(), [](auto* i) { return !i->DiToko; }));
    // Puts the menu's own timer far beyond the length of the test.
    menu->waktuGantiHarga = 1e6;   // only this test raises the flag
    const std::vector<float> opening = prices();
    runSeconds(5);
    EXPECT_EQ(prices(), opening) << "no change without the flag";

    std::vector<std::vector<float>> seen;
    for (int change = 0; change < 20; ++change) {
        menu->GantiHarga = true;
        step();
        EXPECT_TRUE(menu->GantiHarga) << "the flag stays raised for the period";
        // Runs the full period on top of the step above, so the flag has had time to come down.
        runSeconds(SystemBeliBarang::kPriceChangeSeconds);
        EXPECT_FALSE(menu->GantiHarga) << "lowered after 0.1 s";
        for (auto* item : items) EXPECT_TRUE(inBand(*item)) << item->nama1 << " " << item->hargaBarang;
        const std::vector<float> settled = prices();
        runSeconds(1);
        EXPECT_EQ(prices(), settled) << "prices stand once the flag is down";
        EXPECT_EQ(items[0]->hargaTXT->text, "$" + std::to_string(static_cast<int>(settled[0])));
        seen.push_back(settled);
    }
    // unique drops only neighbouring duplicates, so the lists are sorted first. More than 10
    // different lists out of 20 are asked for, which leaves room for chance repeats.
    std::sort(seen.begin(), seen.end());
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 10) << "new prices each time";
}

TEST_F(StockItemTest, MenuTimerBringsNewPricesEveryTwoHundredSeconds) {
    const std::vector<float> opening = prices();
    runSeconds(199);
    EXPECT_EQ(prices(), opening) << "no change before the timer";
    // Reaches 200.2 seconds: past the timer at 200 and past the 0.1 seconds for which the flag
    // stays up.
    runSeconds(1.2);
    EXPECT_FALSE(menu->GantiHarga);
    EXPECT_NE(prices(), opening);
    for (auto* item : items) EXPECT_TRUE(inBand(*item)) << item->nama1;
}

TEST_F(StockItemTest, ItemAndShelfButtonsShareOnePageWithoutOverlapping) {
    makeShelfButtons(scene(), *page, makeShelfTemplate(scene()));
    // Every button and price label, with the button it belongs to: a label
    // may sit on its own button, nothing else may overlap.
    struct Placed { eng::UiRect rect; const eng::SceneObject* button; };
    std::vector<Placed> placed;
    std::vector<eng::Button*> buttons;
    page->getAllInChildren(buttons);
    // Fixes the number of buttons, so a page that lost some could not pass the overlap check
    // unnoticed.
    ASSERT_EQ(buttons.size(), 13u);
    for (auto* b : buttons) {
        placed.push_back({b->rect, b->object()});
        std::vector<eng::TextLabel*> labels;
        b->object()->getAllInChildren(labels);
        for (auto* l : labels) placed.push_back({l->rect, b->object()});
    }
    // The comparisons are strict, so rectangles that merely touch don't overlap: one from 0 to 100
    // and one starting at 100 are fine.
    auto overlap = [](const eng::UiRect& a, const eng::UiRect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    for (size_t i = 0; i < placed.size(); ++i) {
        const eng::UiRect& r = placed[i].rect;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 1280 && r.y + r.h <= 720) << i;
        // Starting at i + 1 tests each pair once and never a rectangle against itself.
        for (size_t j = i + 1; j < placed.size(); ++j) {
            if (placed[i].button == placed[j].button) continue;
            EXPECT_FALSE(overlap(r, placed[j].rect)) << i << " " << j;
        }
    }
}

} // namespace
