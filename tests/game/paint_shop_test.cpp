// The floor paint: buying finishes, the free one, and the finish laid again
// at the next start.
#include <gtest/gtest.h>

#include "engine/render.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/PaintShop.hpp"
#include "game/town/core_objects.hpp"
#include "tests/support/test_world.hpp"

using namespace game;
using testing_support::TestWorld;

namespace {

struct PaintShopTest : TestWorld {
    CoreObjects core;
    PaintShop* shop = nullptr;
    // Made once and kept across restarts, so finish() can still recognise the scene's own floor
    // after the shop and its materials have been built anew.
    std::shared_ptr<eng::Material> sceneFloor = std::make_shared<eng::Material>("Scene", eng::Color{1, 1, 1, 1});

    PaintShopTest() { start(); }

    /// A start of the game: the core objects, the shop with its page, two
    /// floors, five finishes and the prices 100, 200, 300, 400.
    void start() {
        core = buildCoreObjects(scene());
        shop = spawn<PaintShop>("PaintShop");
        shop->PagePaintShop = scene().create("PagePaintShop");
        for (size_t i = 0; i < shop->lantaiLapakria.size(); ++i) {
            auto* floor = scene().create("Lantai" + std::to_string(i))->add<eng::MeshRenderer>();
            floor->material = sceneFloor;
            shop->lantaiLapakria[i] = floor;
        }
        for (size_t i = 0; i < shop->TextureLantai.size(); ++i)
            shop->TextureLantai[i] = std::make_shared<eng::Material>("Cat" + std::to_string(i + 1), eng::Color{1, 1, 1, 1});
        // Four prices for five finishes: T1 to T4 cost 100 to 400, and T5 has no entry because it
        // is free.
        shop->hargaTextureLantai = {100, 200, 300, 400};
        // The first frame lays the stored finish, so the floors, materials and prices have to be
        // in place before it.
        step();
    }
    void restartGame() {
        restart();
        start();
    }
    /// The floors' finish number, 0 for the scene's own, -1 if the two differ.
    int finish() const {
        // Compares materials by pointer, not by name. Index 0 counts as finish 1, and a material
        // that is neither a finish nor the scene's own gives -2.
        auto of = [&](const eng::MeshRenderer& r) {
            for (size_t i = 0; i < shop->TextureLantai.size(); ++i)
                if (r.material == shop->TextureLantai[i]) return static_cast<int>(i + 1);
            return r.material == sceneFloor ? 0 : -2;
        };
        const int a = of(*shop->lantaiLapakria[0]), b = of(*shop->lantaiLapakria[1]);
        return a == b ? a : -1;
    }
    void openPage() { shop->klikPagePaint(); }
};

TEST_F(PaintShopTest, BuyingTestsTheMoneyChargesEvenTheSameFinishAgainAndClosesThePage) {
    using Press = void (PaintShop::*)();
    struct Case { Press press; float money; int finish; float left; const char* cue; float stored; };
    // The rows run in order on one shop, so a refused press expects the finish of the row before:
    // 299 for T3 leaves finish 2 and the money as they were.
    const Case cases[] = {
        {&PaintShop::T2, 200, 2, 0, "sfxUang", 2},      // exactly the price
        {&PaintShop::T3, 299, 2, 299, "sfxFart", 2},    // short: nothing changes
        {&PaintShop::T1, 250, 1, 150, "sfxUang", 1},
        {&PaintShop::T1, 150, 1, 50, "sfxUang", 1},     // already on the floor: paid again
        {&PaintShop::T4, 400, 4, 0, "sfxUang", 4},
        {&PaintShop::T5, 0, 5, 0, "sfxWhoost", 5},      // free, even with nothing
        {&PaintShop::T4, 399.5f, 5, 399.5f, "sfxFart", 5},
    };
    PaintShop* paint = shop;
    for (const Case& c : cases) {
        core.money->uang = c.money;
        openPage();
        sounds();
        (paint->*c.press)();
        EXPECT_EQ(finish(), c.finish);
        EXPECT_EQ(core.money->uang, c.left);
        EXPECT_EQ(sounds(), std::vector<std::string>{c.cue});
        // Read without a frame in between, so the press itself has to store the finish.
        EXPECT_EQ(prefs().getFloat(keys::lantai), c.stored);
        EXPECT_FALSE(shop->PagePaintShop->activeSelf());
    }
}

TEST_F(PaintShopTest, TheStoredFinishIsLaidAtStartAndOnlyAWholeNumberFromOneToFive) {
    ASSERT_FALSE(prefs().has(keys::lantai));
    EXPECT_EQ(finish(), 0) << "no key: the scene's floor";
    struct Case { float stored; int laid; };
    // 0, 6 and -1 lie outside the range and 2.5 is not whole, so each leaves the scene's floor.
    for (Case c : {Case{0, 0}, {3, 3}, {5, 5}, {1, 1}, {6, 0}, {2.5f, 0}, {-1, 0}}) {
        prefs().setFloat(keys::lantai, c.stored);
        restartGame();
        // The stored number is kept as read even when no finish is laid for it: 2.5 stays 2.5
        // while the floor reports 0.
        EXPECT_EQ(shop->saveLoadPaint, c.stored);
        EXPECT_EQ(finish(), c.laid) << c.stored;
    }
}

TEST_F(PaintShopTest, AFinishBoughtComesBackAfterARestart) {
    core.money->uang = 500;
    shop->T3();
    // The balance reaches the store in a frame, so without this step the 200 left from 500 after
    // paying 300 would be lost in the restart.
    step();
    restartGame();
    EXPECT_EQ(finish(), 3);
    EXPECT_EQ(core.money->uang, 200) << "paid once, not again at start";
}

} // namespace
