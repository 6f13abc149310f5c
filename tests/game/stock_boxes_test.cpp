// Product stands and boxes: the box purchase with its cool-down, and the
// burst of a box on the shop floor into ten products or packs.
#include <map>

#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/player/counter_press.hpp"
#include "game/store/KardusProduk.hpp"
#include "game/store/Produk.hpp"
#include "game/store/Produk1.hpp"
#include "game/store/beliProduk.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/stock_templates.hpp"
#include "tests/game/stock_world.hpp"

using namespace game;

namespace {

// Takes a box from purchase to burst: a stand copies the shared box template, and the copy turns
// into ten goods when it touches something tagged lantai. Most tests call onContactBegin by hand
// to fix the moment of contact, while one lets the box really fall. Templates belong to the
// current scene, so they must be built again after a restart. A burst box is looked for only after
// a step, because its removal is not complete before then.
struct StockBoxTest : testing_support::StockWorld {
    eng::SceneObject* productBox = makeProductBoxTemplate(scene(), makeProductTemplate(scene()));
    eng::SceneObject* packBox = makePackBoxTemplate(scene(), makePackTemplate(scene()));
    // Never placed under a box; it only supplies the tag when a test reports a contact by hand.
    eng::SceneObject* floor = tagged("Lantai", "lantai");
    const eng::Vec3 standAt{-430, 7, -460};

    eng::SceneObject* tagged(const char* name, const char* tag) {
        eng::SceneObject* obj = scene().create(name);
        obj->tag = tag;
        return obj;
    }
    std::vector<KardusProduk*> boxes() { return scene().findAll<KardusProduk>(); }
    /// Buys one box at a stand and returns it.
    KardusProduk* buyBox(beliProduk* stand) {
        // Overwrites the balance with the exact price, so the purchase is affordable whatever was
        // bought before and leaves 0.
        setMoney(stand->hargaProduk);
        press(*stand, "BuyProduk");
        // The last entry is taken as the newest box, which matters when earlier boxes are still
        // whole. The result is null only if the scene holds no box at all.
        auto all = boxes();
        return all.empty() ? nullptr : all.back();
    }
};

TEST_F(StockBoxTest, BoxIsBoughtWhenTheMoneyIsAtLeastItsPrice) {
    struct Case { float money; bool bought; float left; const char* cue; };
    const float price = boxPrice("13").value();
    // The exact price, 5 above it and 1 below it pin the comparison down as "at least"; a strict
    // "more than" would fail the first case.
    const Case cases[] = {{price, true, 0, "sfxUang"}, {price + 5, true, 5, "sfxUang"}, {price - 1, false, price - 1, "sfxFart"}};
    for (const Case& c : cases) {
        // Each case needs a fresh scene, or boxes and messages of the previous one would be
        // counted again. The order matters: restart, then the core objects, then the template, and
        // the money last because the first frame loads it.
        restart();
        startShop();
        productBox = makeProductBoxTemplate(scene(), makeProductTemplate(scene()));
        beliProduk* stand = makeProductStand(scene(), productBox, "13", standAt);
        setMoney(c.money);
        press(*stand, "BuyProduk");
        EXPECT_EQ(money(), c.left) << c.money;
        EXPECT_EQ(sounds(), std::vector<std::string>{c.cue}) << c.money;
        EXPECT_EQ(messagesSaying(notifText::beliProduk), c.bought ? 1u : 0u) << c.money;
        ASSERT_EQ(boxes().size(), c.bought ? 1u : 0u) << c.money;
        if (!c.bought) continue;
        eng::SceneObject& box = *boxes()[0]->object();
        EXPECT_EQ(box.position(), standAt) << "delivered at the stand";
        EXPECT_EQ(box.tag, "barang");
        EXPECT_EQ(boxes()[0]->jenisTypeNamaProduk, "13");
    }
}

TEST_F(StockBoxTest, HeldPressesBuyOneBoxPerSecondAndARefusalBlocksToo) {
    beliProduk* stand = makeProductStand(scene(), productBox, "2", standAt);
    setMoney(1000);
    // The hand presses on every frame while its key is held.
    for (int frame = 0; frame < 50; ++frame) {
        press(*stand, "BuyProduk");
        step();
    }
    EXPECT_EQ(boxes().size(), 1u) << "presses within the first second are ignored";
    press(*stand, "BuyProduk");
    EXPECT_EQ(boxes().size(), 2u) << "one second after the first press";

    // Lets the second purchase's cool-down run out, so that the next press is refused for lack of
    // money and not ignored.
    runSeconds(1);
    setMoney(0);
    press(*stand, "BuyProduk");
    // There is now enough money, so only the cool-down begun by the refusal can stop this press;
    // the untouched 1000 shows that it did.
    setMoney(1000);
    press(*stand, "BuyProduk");
    EXPECT_EQ(boxes().size(), 2u) << "a refused press starts the cool-down as well";
    EXPECT_EQ(money(), 1000);
    runSeconds(1);
    press(*stand, "BuyProduk");
    EXPECT_EQ(boxes().size(), 3u);
}

TEST_F(StockBoxTest, HandsPressOnAStandBuysABox) {
    beliProduk* stand = makeProductStand(scene(), productBox, "4", standAt);
    EXPECT_EQ(stand->object()->tag, "interaksi");
    setMoney(stand->hargaProduk);
    // Goes in by the object, as the hand does, instead of naming the operation, so it also covers
    // the way from the stand to its BuyProduk.
    hand::pressCounter(*stand->object());
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(money(), 0);
}

TEST_F(StockBoxTest, BoxOnTheFloorBurstsIntoTenProductsThatSellOnAShelf) {
    KardusProduk* box = buyBox(makeProductStand(scene(), productBox, "13", standAt));
    ASSERT_NE(box, nullptr);
    // Differs from the stand's position, so products spawned at the stand instead of at the box
    // would be noticed.
    const eng::Vec3 landed{-431, 5.5f, -459};
    box->object()->setPosition(landed);
    box->onContactBegin(*floor);
    std::vector<Produk*> products = scene().findAll<Produk>();
    ASSERT_EQ(products.size(), 10u);
    // Offsets above the box in spawn order, unevenly spaced: the last product starts at 5.5 + 5.8
    // = 11.3.
    const float heights[] = {0, 0.4f, 1.0f, 1.7f, 2.7f, 3.9f, 5.2f, 5.5f, 5.7f, 5.8f};
    for (size_t i = 0; i < products.size(); ++i) {
        eng::SceneObject& p = *products[i]->object();
        EXPECT_EQ(products[i]->name, "13");
        EXPECT_EQ(p.tag, "out") << "loose, not for sale yet";
        EXPECT_NEAR(p.position().y - landed.y, heights[i], 1e-4) << i;
        EXPECT_EQ(p.position().x, landed.x);
    }
    step();
    EXPECT_TRUE(boxes().empty()) << "the box is gone";

    eng::SceneObject* surface = tagged("Papan", "rakProduk");
    // Starting from 0, ten sales at 220 must give 2200, so a product skipped or sold twice would
    // show in the sum.
    setMoney(0);
    for (Produk* p : products) {
        p->onContactBegin(*surface);
        scene().destroy(p->object());
    }
    step();
    EXPECT_EQ(money(), 2200) << "each sells for 220";
    EXPECT_EQ(messagesSaying(notifText::produkTerjual), 10u);
}

TEST_F(StockBoxTest, PackBoxBurstsIntoPacksOnly) {
    KardusProduk* box = buyBox(makePackStand(scene(), packBox, "2", standAt));
    ASSERT_NE(box, nullptr);
    box->onContactBegin(*floor);
    step();
    std::vector<Produk1*> packs = scene().findAll<Produk1>();
    ASSERT_EQ(packs.size(), 10u);
    for (Produk1* pack : packs) {
        EXPECT_EQ(pack->name, "2");
        EXPECT_EQ(pack->object()->tag, "rokok");
    }
    // Packs and products are separate component types, so this catches a pack box that also
    // unpacks the ordinary goods.
    EXPECT_TRUE(scene().findAll<Produk>().empty());
}

TEST_F(StockBoxTest, DeliveredBoxFallsOutOfTheStandAndBurstsOnlyOnTheShopFloor) {
    struct Case { const char* ground; size_t products; };
    for (const Case& c : {Case{"lantai", 10}, Case{"tanah", 0}}) {
        restart();
        startShop();
        productBox = makeProductBoxTemplate(scene(), makeProductTemplate(scene()));
        // The slab is centred at 7 - 2 = 5 and is 1 thick, so its top lies at 5.5. That equals the
        // resting height expected below, standAt.y - 1.5.
        box("Ground", {standAt.x, standAt.y - 2, standAt.z}, {10, 1, 10}, c.ground);
        buyBox(makeProductStand(scene(), productBox, "7", standAt));
        // Time enough for the fall and the landing; here the contact comes from the physics and
        // not from a direct call.
        runSeconds(3);
        EXPECT_EQ(scene().findAll<Produk>().size(), c.products) << c.ground;
        EXPECT_EQ(boxes().size(), c.products ? 0u : 1u) << c.ground;
        if (c.products) continue;
        EXPECT_NEAR(boxes()[0]->object()->position().y, standAt.y - 1.5f, 0.05f) << "resting on the ground";
    }
}

TEST_F(StockBoxTest, BoxThatNeverTouchesTheFloorStaysWhole) {
    KardusProduk* box = buyBox(makeProductStand(scene(), productBox, "5", standAt));
    ASSERT_NE(box, nullptr);
    for (const char* tag : {"tanah", "rakProduk", "Untagged", "Player", "barang"}) box->onContactBegin(*tagged(tag, tag));
    // Gives a delayed burst the chance to happen before the box is counted.
    runSeconds(2);
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(scene().findAll<Produk>().empty());
}

TEST_F(StockBoxTest, BoxBurstsOnceWhenItTouchesTwoFloorTilesInOneFrame) {
    KardusProduk* box = buyBox(makeProductStand(scene(), productBox, "5", standAt));
    ASSERT_NE(box, nullptr);
    box->onContactBegin(*floor);
    // No step has run since the first contact, so the box can still be called. It has to remember
    // that it has burst, or there would be 20 products.
    box->onContactBegin(*tagged("Lantai2", "lantai"));
    step();
    EXPECT_EQ(scene().findAll<Produk>().size(), 10u);
}

TEST_F(StockBoxTest, EachBoxUnpacksTheIdOfTheStandThatSoldIt) {
    KardusProduk* first = buyBox(makeProductStand(scene(), productBox, "3", standAt));
    // Bought before the first box is opened: an id written to the shared template instead of the
    // copy would turn up in the wrong box. No time passes between the two purchases, so the
    // cool-down must also belong to each stand separately.
    KardusProduk* second = buyBox(makeProductStand(scene(), productBox, "14", standAt));
    ASSERT_TRUE(first && second);
    first->onContactBegin(*floor);
    step();
    second->onContactBegin(*floor);
    step();
    std::map<std::string, int> ids;
    for (Produk* p : scene().findAll<Produk>()) ++ids[p->name];
    EXPECT_EQ(ids, (std::map<std::string, int>{{"3", 10}, {"14", 10}})) << "the template is shared";
}

TEST(StockPrices, BoxesCostClearlyLessThanTheirTenProductsFetch) {
    for (int id = 0; id < Produk::kKinds; ++id) {
        const std::string text = std::to_string(id);
        ASSERT_TRUE(boxPrice(text)) << text;
        // For id 13, whose product sells for 220, ten products fetch 2200 and the box may cost at
        // most 1540.
        EXPECT_LE(*boxPrice(text), 0.7f * 10 * salePrice(text).value()) << text;
        EXPECT_GT(*boxPrice(text), 0) << text;
    }
    // An id outside the table has no price at all, rather than a price of 0.
    EXPECT_FALSE(boxPrice("26"));
    // The limit works out at 210 for a box of ten packs.
    EXPECT_LE(kPackBoxPrice, 0.7f * 10 * 30) << "the cigarette buyer pays 30 a pack";
}

} // namespace
