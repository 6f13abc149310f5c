// The mop stand and the mop button, and the shelf shop's buttons.
#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/player/counter_press.hpp"
#include "game/store/Rak.hpp"
#include "game/store/alatManager.hpp"
#include "game/store/jualAlat.hpp"
#include "game/store/rakJualBeli.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/stock_templates.hpp"
#include "tests/game/stock_world.hpp"

using namespace game;

namespace {

// Covers goods bought through tools and shelves: the mop, owned once and remembered in the
// preferences, and the shelves, which can be bought again and again. Buying the mop stores
// keys::pel, shows the tool button and removes the stand; after a restart the same state has to
// come back from the stored value alone. The shelf tests press the page's buttons and compare the
// delivered object, the balance and the cue.
struct StockToolTest : testing_support::StockWorld {
    alatManager* tools = nullptr;
    jualAlat* mopStand = nullptr;

    StockToolTest() { placeTools(); }

    /// The tool corner as every start of the game builds it.
    void placeTools() {
        // Needs the canvas of the core objects, so startShop must have run before.
        tools = makeToolButtons(scene(), *core.canvas);
        mopStand = makeMopStand(scene(), {-440, 6, -462});
        // The stand's first frame runs here. If the mop is already owned, the stand is gone
        // afterwards and mopStand must not be used.
        step();
    }
    void restartGame() {
        restart();
        startShop();
        placeTools();
    }
    // Searches by name instead of reading mopStand, which may point to a removed object.
    bool standStands() { return scene().findByName("JualPel") != nullptr; }
};

TEST_F(StockToolTest, BoughtMopStandIsGoneForGoodAndItsButtonShowsAtTheNextStart) {
    EXPECT_FALSE(tools->pelBTN->activeSelf()) << "hidden until the mop is owned";
    setMoney(kMopPrice);
    press(*mopStand, "BuyProduk");
    EXPECT_EQ(money(), 0);
    EXPECT_EQ(prefs().getFloat(keys::pel), 1);
    EXPECT_TRUE(tools->pelBTN->activeSelf());
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxUang"});
    EXPECT_EQ(messagesSaying(notifText::beliProduk), 1u);
    // The stand remains until the next step, so a second press in the same frame still reaches it;
    // the stored value must stay at 1.
    press(*mopStand, "BuyProduk");
    EXPECT_EQ(prefs().getFloat(keys::pel), 1);
    step();
    EXPECT_FALSE(standStands());

    restartGame();
    EXPECT_FALSE(standStands()) << "removed at its first frame";
    EXPECT_TRUE(tools->pelBTN->activeSelf());
}

TEST_F(StockToolTest, RefusedMopKeepsTheStandAndBlocksPressesForASecond) {
    setMoney(kMopPrice - 1);
    press(*mopStand, "BuyProduk");
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxFart"});
    // With the full price in hand, only the cool-down from the refusal can block the next press.
    setMoney(kMopPrice);
    press(*mopStand, "BuyProduk");
    EXPECT_EQ(money(), kMopPrice) << "within the cool-down";
    step();
    EXPECT_TRUE(standStands());
    EXPECT_FALSE(tools->pelBTN->activeSelf());

    // Rebuilding the corner also ends the cool-down, so the press below works without a wait.
    restartGame();
    EXPECT_TRUE(standStands());
    EXPECT_FALSE(tools->pelBTN->activeSelf());
    setMoney(kMopPrice);
    hand::pressCounter(*mopStand->object());   // as the hand presses it
    EXPECT_EQ(prefs().getFloat(keys::pel), 1);
}

struct StockShelfTest : testing_support::StockWorld {
    eng::SceneObject* counter = scene().create("RakPage");
    rakJualBeli* shop = makeShelfButtons(scene(), *counter, makeShelfTemplate(scene()));

    // Relies on the page's children standing in the order of the shelf kinds, so that the child
    // index is also the price index.
    void click(size_t kind) { counter->child(kind)->get<eng::Button>()->press(); }
};

TEST_F(StockShelfTest, EachButtonSellsItsKindAtItsOwnPrice) {
    const auto& price = shop->hargaRak;
    // The halfway cases depend on this gap: with prices of 100 and 200, a balance of 150 would be
    // refused for kind 1 but would buy kind 0 and leave 50.
    ASSERT_LT(price[0], price[1]);
    struct Case { size_t button; float money; const char* kind; };
    const Case cases[] = {
        {0, price[0], "0"},
        {1, price[1], "1"},
        {2, price[2], "2"},
        {1, (price[0] + price[1]) / 2, nullptr},   // enough for the first kind only
        {0, (price[0] + price[1]) / 2, "0"},
        {2, price[2] - 1, nullptr},
    };
    for (const Case& c : cases) {
        // Clears the previous case's shelf; the step completes the removal, and the sounds() call
        // empties the cue list so that each case sees only its own cue.
        for (Rak* r : scene().findAll<Rak>()) scene().destroy(r->object());
        step();
        sounds();
        setMoney(c.money);
        click(c.button);
        std::vector<Rak*> shelves = scene().findAll<Rak>();
        if (!c.kind) {
            EXPECT_TRUE(shelves.empty()) << c.button;
            EXPECT_EQ(money(), c.money);
            EXPECT_EQ(sounds(), std::vector<std::string>{"sfxFart"});
            continue;
        }
        ASSERT_EQ(shelves.size(), 1u) << c.button;
        EXPECT_EQ(shelves[0]->name, c.kind);
        EXPECT_EQ(shelves[0]->object()->position(),
                  eng::Vec3(rakJualBeli::kDeliveryX, rakJualBeli::kDeliveryY, rakJualBeli::kDeliveryZ));
        EXPECT_EQ(money(), c.money - price[c.button]);
        EXPECT_EQ(sounds(), std::vector<std::string>{"sfxUang"});
    }
}

TEST_F(StockShelfTest, YoungShopCanAffordEveryShelfKind) {
    // The dearest kind counts as well: each price must fit into the 300 a new player starts with.
    for (float p : shop->hargaRak) {
        EXPECT_GT(p, 0);
        EXPECT_LE(p, 300) << "the first-play gift";
    }
}

} // namespace
