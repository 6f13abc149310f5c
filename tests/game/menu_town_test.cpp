// The menu, the settings and the floor paint in the running town, over
// several starts of the game on one data folder.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/PaintShop.hpp"
#include "game/player/Player.hpp"
#include "game/session.hpp"
#include "game/shell/MenuSystem.hpp"
#include "game/store/Produk.hpp"
#include "game/store/SaveSystem.hpp"
#include "tests/support/test_session.hpp"
#include "tests/support/test_world.hpp"

namespace {

// The helpers look up their objects on every call and keep no pointer, so they stay usable after
// start() has begun the game again. Tests that do keep a pointer fetch it after the last start()
// they make before using it.
class MenuTownTest : public ::testing::Test, protected testing_support::RestartingSession {
protected:
    /// Runs a console line that must succeed (without the frame after it).
    std::string run(const std::string& line) {
        // A failed line is recorded with EXPECT and the test goes on, because the ASSERT macros
        // return without a value and cannot be used in a function that returns a string.
        const auto result = session().console().execute(line);
        EXPECT_TRUE(result.ok) << line << ": " << result.text;
        return result.text;
    }
    // The frame after the click lets its effects reach the scene. Where a check must fall in the
    // same frame as the click, the tests call run("press ...") instead.
    void press(const std::string& button) {
        run("press " + button);
        frames(1);
    }
    float money() { return scene().findFirst<game::uangSystem>()->uang; }
    // Hidden menus are searched too, since the menu is still needed after Play. At least one must
    // exist, as front() on an empty list is undefined.
    game::MenuSystem& menu() { return *scene().findAll<game::MenuSystem>(true).front(); }
    // A page under a hidden parent counts as not shown, and so does a name that does not exist.
    // Where a test means that the object is gone, it compares findByName with nullptr instead.
    bool shown(const std::string& name) {
        eng::SceneObject* o = scene().findByName(name, true);
        return o && o->activeInHierarchy();
    }
    int count(const std::string& tag) { return static_cast<int>(scene().findWithTag(tag).size()); }
};

TEST_F(MenuTownTest, GiftsAcrossThreeStartsAndThePrivacyPageOnlyUntilAccepted) {
    EXPECT_TRUE(shown("PagePP"));
    press("TombolSetujuPP");
    EXPECT_EQ(scene().findByName("PagePP", true), nullptr) << "gone at once";
    press("TombolTutupUpdateLog");
    EXPECT_EQ(scene().findByName("UpdateLog", true), nullptr);
    EXPECT_FALSE(scene().app().cursorLocked) << "the menu keeps the cursor free";
    struct Start { float gift; const char* notifs; };
    // One row for each Play on the same data folder: the first pays 300 without a notice, the
    // second 200 with one, the third nothing. The start() at the end of the loop prepares the next
    // row, so the first row plays in the session the test opened with.
    const Start starts[] = {{300, "0 shown"}, {200, "1 shown\n  Bonus Update V1.25"}, {0, "0 shown"}};
    for (const Start& s : starts) {
        EXPECT_EQ(scene().findByName("PagePP", true), nullptr) << "never again once accepted";
        EXPECT_TRUE(shown("PageMenu"));
        // The answer is dropped: asking here keeps notices from before Play out of the exact text
        // compared below.
        run("notifs");
        // The gift is measured as a difference, so money carried over from the earlier starts does
        // not matter.
        const float before = money();
        press("TombolPlay");
        EXPECT_EQ(money() - before, s.gift);
        EXPECT_FALSE(shown("PageMenu"));
        EXPECT_TRUE(shown("Player"));
        EXPECT_TRUE(scene().app().cursorLocked);
        run("run 1.5");
        EXPECT_EQ(run("notifs"), s.notifs);
        start();
    }
    EXPECT_TRUE(shown("UpdateLog")) << "the update log shows at every start";
}

TEST_F(MenuTownTest, PresetsChosenOnTheMenuBeforePlayHoldAfterIt) {
    press("TombolPengaturan");
    EXPECT_EQ(scene().time().timeScale, 0);
    press("TombolJarakDekat");
    press("TombolLihat100");
    // Checked before the button is pressed, so that the enabled volume found after Play can only
    // come from the player's choice.
    EXPECT_FALSE(scene().findByName("Grafik")->get<eng::PostProcessVolume>()->enabled) << "off until asked for";
    press("TombolHdNyala");
    press("TombolTutupPengaturan");
    EXPECT_EQ(scene().time().timeScale, 1);
    EXPECT_FALSE(scene().app().cursorLocked) << "still on the menu";
    press("TombolPlay");
    frames(3);
    eng::SceneObject* body = scene().findByName("Player");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getInChildren<eng::Camera>(true)->farClip, 50);
    EXPECT_EQ(body->get<game::Player>()->lookSpeed, 10) << "the sensitivity slider took the preset";
    EXPECT_TRUE(scene().findByName("Grafik")->get<eng::PostProcessVolume>()->enabled);
    // The slider itself still wins when the player moves it.
    eng::SceneObject* slider = scene().findByName("SliderSensitivitas", true);
    // The preset left the speed at 10. Moving the slider afterwards must bring it to 3 within a
    // frame, so the later choice counts whichever control made it.
    slider->get<eng::Slider>()->setValue(3);
    frames(1);
    EXPECT_EQ(body->get<game::Player>()->lookSpeed, 3);
}

TEST_F(MenuTownTest, HomeAndTheSettingsButtonPauseTheTownTimersAndAll) {
    press("TombolSetujuPP");
    press("TombolPlay");
    run("run 2");
    // The same pause is reached once by key and once by button. Releasing matters for the key,
    // which would open the page again after the close if it were still held.
    for (const char* open : {"hold home", "press TombolPengaturanMain"}) {
        run(open);
        frames(3);
        run("release all");
        frames(1);
        EXPECT_TRUE(shown("PageSettings")) << open;
        EXPECT_FALSE(scene().app().cursorLocked);
        // Both values are taken after the pause began and compared exactly 120 frames later.
        // Frames go on being stepped while game time does not move.
        const double now = scene().time().time();
        const float priceTimer = menu().waktuGantiHarga;
        frames(120);
        EXPECT_EQ(scene().time().time(), now) << "game time stands still";
        EXPECT_EQ(menu().waktuGantiHarga, priceTimer);
        press("TombolTutupPengaturan");
        EXPECT_FALSE(shown("PageSettings"));
        EXPECT_TRUE(scene().app().cursorLocked);
        frames(2);
        EXPECT_GT(scene().time().time(), now);
    }
}

TEST_F(MenuTownTest, ResetSellsTheShelvedGoodsAndTheQuitButtonSavesTheWorldBeforeTheEnd) {
    press("TombolSetujuPP");
    press("TombolPlay");
    run("run 2");   // the starting shop's goods settle on their shelf
    float shelved = 0;
    // The sum is taken before the reset, which removes the goods it is made from. The price is
    // dereferenced directly, so each product on the shelf needs a name that has a sale price.
    for (eng::SceneObject* p : scene().findWithTag("produk")) shelved += *game::salePrice(p->get<game::Produk>()->name);
    ASSERT_GT(shelved, 0);
    ASSERT_GT(count("dekor"), 0);
    const float before = money();
    press("TombolPengaturanMain");
    press("TombolReset");
    // Counts cannot be negative, so a sum of 0 means that each of the three tags is gone. Only the
    // goods tagged "produk" went into the expected payment.
    EXPECT_EQ(count("out") + count("produk") + count("dekor"), 0);
    EXPECT_EQ(money(), before + shelved);
    press("TombolTutupPengaturan");
    run("run 1.5");
    EXPECT_GT(scene().findByName("LayarHitam")->get<eng::Image>()->color.a, 0.9f) << "the screen went black";

    std::vector<std::string> log;
    // The sink refers to the local log, while the session belongs to the fixture and outlives the
    // test body. That is why the sink is taken off again below.
    scene().app().logSink = [&](const std::string& l) { log.push_back(l); };
    press("TombolPengaturanMain");
    // No frame may pass between this click and the check of the save frame: an equal frame number
    // then shows that the click itself saved, not a later periodic save.
    run("press TombolKeluarGame");
    auto* store = scene().findFirst<game::SaveSystem>();
    EXPECT_EQ(store->lastSaveFrame(), scene().time().frameCount()) << "saved by the button itself";
    EXPECT_TRUE(scene().app().quitRequested());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "OutGame");
    EXPECT_EQ(std::count(log.begin(), log.end(), "OutGame"), 1);
    scene().app().logSink = nullptr;
    // Read after the quit and before the restart. An equal balance afterwards shows that the
    // payment for the goods was saved along with their removal, and that no gift comes before Play
    // is pressed.
    const float left = money();
    start();
    EXPECT_EQ(count("produk") + count("out") + count("dekor"), 0) << "the cleared world was saved";
    EXPECT_EQ(money(), left);
}

TEST_F(MenuTownTest, PaintBoughtInTheShopCoversBothFloorsAndComesBackAtTheNextStart) {
    press("TombolSetujuPP");
    press("TombolPlay");
    press("TombolCatLantai");
    EXPECT_TRUE(shown("PagePaintShop"));
    press("TombolCat2");
    EXPECT_FALSE(shown("PagePaintShop"));
    // An absolute amount, made up of the opening money, the first Play's gift and the price of
    // this paint. A change to any of them changes the number.
    EXPECT_EQ(money(), 100);
    // The floors are looked up anew on each call, so the same lambda serves before and after the
    // restart.
    auto floors = [&] {
        std::vector<std::string> names;
        for (const char* floor : {"LantaiToko", "LantaiTeras"})
            names.push_back(scene().findByName(floor)->getInChildren<eng::MeshRenderer>(true)->material->name);
        return names;
    };
    EXPECT_EQ(floors(), (std::vector<std::string>{"LantaiUbin Biru", "LantaiUbin Biru"}));
    start();
    EXPECT_EQ(floors(), (std::vector<std::string>{"LantaiUbin Biru", "LantaiUbin Biru"}));
    // The five finishes are told apart by their pattern or their colour.
    auto* shop = scene().findFirst<game::PaintShop>();
    // Each pair is compared once, since j starts after i: five finishes give 4 + 3 + 2 + 1 = 10
    // pairs.
    for (size_t i = 0; i < shop->TextureLantai.size(); ++i)
        for (size_t j = i + 1; j < shop->TextureLantai.size(); ++j) {
            const eng::Material &a = *shop->TextureLantai[i], &b = *shop->TextureLantai[j];
            // The distance adds up the red, green and blue differences and leaves out alpha.
            // Differences of 0.1, 0.1 and 0.2 give 0.4, which is enough; with 0.1 in each channel
            // the two finishes need different textures.
            const float dc = std::abs(a.color.r - b.color.r) + std::abs(a.color.g - b.color.g) + std::abs(a.color.b - b.color.b);
            EXPECT_TRUE(a.texture != b.texture || dc > 0.3f) << a.name << " / " << b.name;
        }
}

TEST_F(MenuTownTest, NoButtonOfAPageLiesOnAButtonOfWhatItCovers) {
    // The pages are drawn over the menu, but a click goes to the first
    // widget under it: an overlap would press the menu's button instead.
    auto buttonsOf = [&](const char* page) {
        // Hidden pages and hidden buttons are included, so no page has to be opened first. The
        // rectangles are compared as stored, with no parent offset added.
        std::vector<std::pair<std::string, eng::UiRect>> out;
        std::vector<eng::Button*> found;
        scene().findByName(page, true)->getAllInChildren(found, true);
        for (eng::Button* b : found) out.emplace_back(b->object()->name, b->rect);
        return out;
    };
    // The comparisons are strict, so buttons that only share an edge do not overlap: one from x 0
    // to 100 and one starting at 100 fail the test 100 < 100.
    auto overlap = [](const eng::UiRect& a, const eng::UiRect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    struct Layer { const char* under; std::vector<const char*> over; };
    const Layer layers[] = {{"PageMenu", {"PageSettings", "PageCredits", "PagePP"}},
                            {"UiControl", {"PageSettings", "PagePaintShop", "PageBeliBarang"}}};
    for (const Layer& layer : layers) {
        const auto below = buttonsOf(layer.under);
        // With an empty list the loops below would check nothing and pass, so a renamed or emptied
        // page has to fail here.
        ASSERT_GE(below.size(), 3u) << layer.under;
        for (const char* page : layer.over)
            for (const auto& [name, rect] : buttonsOf(page))
                for (const auto& [under, underRect] : below)
                    EXPECT_FALSE(overlap(rect, underRect)) << name << " lies on " << under;
    }
}

TEST_F(MenuTownTest, APageOpenedOverAnotherPageHidesItWhole) {
    // The keys and comfort pages open over the settings page, the settings and
    // credits over the menu: a backing that lets light through would show the
    // labels under it faintly behind its own.
    std::vector<eng::ModalPage*> modals;
    // The same vector is handed over for each root, so the pages of all roots gather in one list.
    for (const auto& root : scene().roots()) root->getAllInChildren(modals, true);
    int stacked = 0;
    for (eng::ModalPage* modal : modals) {
        const eng::SceneObject& page = *modal->object();
        const eng::Image* backing = page.get<eng::Image>();
        bool overAPage = false;
        // Climbs to the root and remembers whether any ancestor is itself a modal page with an
        // image. A page that merely sits under a plain container does not count as stacked.
        for (const eng::SceneObject* up = page.parent(); up; up = up->parent())
            overAPage = overAPage || (up->get<eng::ModalPage>() && up->get<eng::Image>());
        if (!backing || !overAPage) continue;
        ++stacked;
        EXPECT_FLOAT_EQ(backing->color.a, 1) << page.name << " lets the page under it show through";
    }
    // Guards the loop above, which would pass without a single comparison if no page were nested
    // in another.
    EXPECT_GE(stacked, 2) << "the keys and comfort pages over the settings";
    // The pages that open over the main menu hide the menu's column under them,
    // and the computer store's catalogue its front page.
    for (const char* name : {"PageSettings", "PageCredits", "PagePP", "PageKatalogPC"})
        EXPECT_FLOAT_EQ(scene().findByName(name, true)->get<eng::Image>()->color.a, 1) << name;
}

} // namespace
