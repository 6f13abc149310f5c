// Saving in the running town: the new shop's starting goods come once, every
// quit the player chooses keeps the world, and restored goods sell again.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/session.hpp"
#include "game/shell/MenuSystem.hpp"
#include "game/store/AutoSave.hpp"
#include "game/store/Produk.hpp"
#include "game/store/SaveSystem.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace fs = std::filesystem;

// Runs whole sessions one after another over a single data folder. Saves are counted by their
// "Saved" log line, and the shop is read through the console's `world` command.
class WorldSaveTownTest : public ::testing::Test {
protected:
    /// A game start over the test's one data folder; the previous one quits first.
    game::Session& start() {
        // The old session is released before the new one is made, so two sessions do not hold the
        // same data folder at once.
        session_.reset();
        game::SessionOptions o;
        o.dataDir = data_.path();
        o.quietLog = true;
        session_ = std::make_unique<game::Session>(o);
        saves = 0;
        // The sink is set once the session exists, so only lines logged after its construction are
        // counted.
        session_->scene().app().logSink = [this](const std::string& l) { saves += l == "Saved"; };
        return *session_;
    }
    // Expects the command to succeed; a command that should be refused has to go to the console
    // directly.
    std::string run(const std::string& line) {
        auto r = session_->console().execute(line);
        EXPECT_TRUE(r.ok) << line << ": " << r.text;
        return r.text;
    }
    bool saved() const { return fs::exists(data_.path() / "saveAn2.count0"); }
    testing_support::TempFolder data_;
    std::unique_ptr<game::Session> session_;
    int saves = 0;
};

// These counts add up to 2 + 1 + 1 + 7 = 11 things, the 11 records expected from `save` below.
constexpr const char* kStartingShop = "budgetpc=2 art=0 gamingpc=0 decor=1 shelves=1 products=7 packs=0";

TEST_F(WorldSaveTownTest, TheStartingShopComesOnceAndTheConsoleQuitKeepsIt) {
    start();
    EXPECT_EQ(run("world"), kStartingShop);
    run("run 2");
    EXPECT_FALSE(saved()) << "nothing is written until the player saves or quits";
    // The console's quit and the session's own quit follow each other, and together they may save
    // only once.
    run("quit");
    session_->quit();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(saved());

    start();
    EXPECT_EQ(run("world"), kStartingShop) << "a second start restores it, and does not make it again";
    session_->quit();
    EXPECT_EQ(saves, 0) << "a run that ends without the player quitting writes nothing";
}

TEST_F(WorldSaveTownTest, ARestoredProductSellsAgainOnceItTouchesItsShelf) {
    start();
    run("run 2");
    run("save");
    start();
    // Two seconds let the restored goods settle; the shelf's touch is what gives them the for-sale
    // tag searched for next.
    run("run 2");
    auto forSale = session_->scene().findWithTag(game::tags::produk);
    ASSERT_EQ(forSale.size(), 7u) << "the restored goods rest on their shelf again";
    auto* money = session_->scene().findFirst<game::uangSystem>();
    const float before = money->uang;
    auto* product = forSale.front()->get<game::Produk>();
    // The price is read before the product is destroyed, because its name may not be used
    // afterwards. Destroying a product that is for sale is what pays for it.
    const float price = game::salePrice(product->name).value();
    session_->scene().destroy(forSale.front());
    run("step 2");
    EXPECT_EQ(money->uang, before + price);
}

TEST_F(WorldSaveTownTest, TheMenusQuitSavesOnceAndTheButtonAndConsoleReachTheSave) {
    game::Session& s = start();
    run("step 1");  // the menu answers buttons from its first frame on
    run("press TombolKeluar");
    EXPECT_TRUE(saved());
    EXPECT_TRUE(s.scene().app().quitRequested());
    s.quit();
    EXPECT_EQ(saves, 1) << "the session's quit does not save a second time";

    game::Session& again = start();
    auto* menu = again.scene().findFirst<game::MenuSystem>();
    ASSERT_TRUE(menu->buttonSave);
    EXPECT_FALSE(menu->buttonSave->activeSelf()) << "the save button waits for the menu's timer";
    EXPECT_EQ(menu->buttonSave->get<eng::Button>()->onClick.front().operation, "SavePC");

    // rfind with position 0 tests the beginning of the text only, so whatever follows the bracket
    // is left open.
    EXPECT_EQ(run("save").rfind("saved 18 files (", 0), 0u) << "7 counts and 11 records";
    for (auto* p : again.scene().findWithTag(game::tags::out))
        if (p->get<game::Produk>()) again.scene().destroy(p);
    // Lets the loose products really disappear, so that `load` has something to bring back.
    run("step 1");
    EXPECT_EQ(run("load"), std::string("loaded: ") + kStartingShop) << "load puts the saved world back";
    EXPECT_EQ(run("autosave"), "autosave on");
    EXPECT_EQ(run("autosave off"), "autosave off");
    // Goes past run(), which would report the refused command as a failure.
    EXPECT_FALSE(again.console().execute("autosave maybe").ok);
}

TEST_F(WorldSaveTownTest, TheAutosaveRunsEveryFiveMinutesOfPlayUnlessSwitchedOff) {
    game::Session& s = start();
    auto* autosave = s.scene().findFirst<game::AutoSave>();
    ASSERT_NE(autosave, nullptr);
    // Ten seconds against an interval of five would trigger a save if time in the menu counted as
    // play.
    autosave->interval = 5;
    run("run 10");
    EXPECT_EQ(saves, 0) << "no play yet: the menu is up";
    autosave->interval = 300;
    run("call MenuSystem klikPlay");
    // 299 seconds stay just under the interval of 300, and the next 2 bring play to 301, enough
    // for exactly one save.
    run("run 299");
    EXPECT_EQ(saves, 0);
    run("run 2");
    EXPECT_EQ(saves, 1) << "five minutes of play";
    EXPECT_TRUE(saved());

    run("autosave off");
    autosave->interval = 5;
    // Six seconds exceed the interval of five, so only the switch can be holding the save back.
    run("run 6");
    EXPECT_EQ(saves, 1);
}

} // namespace
