// The computer store of the town: its page opens at the counter, shows what
// it sells by day and a closed notice by night, and sells gaming PCs that are
// set down at its door.
#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/PcSultan.hpp"
#include "game/shell/triggerBeliToko.hpp"
#include "tests/support/town_in_play.hpp"

namespace {

class ComputerStoreTest : public testing_support::TownInPlay {
protected:
    ComputerStoreTest() : TownInPlay(3) {}
    bool shown(const char* name) {
        eng::SceneObject* o = scene().findByName(name, true);
        // A missing object fails the test here. Otherwise a misspelt name would pass every
        // EXPECT_FALSE(shown(...)).
        EXPECT_NE(o, nullptr) << name;
        return o && o->activeInHierarchy();
    }
    void walkToTheCounter() {
        // Sets the player down at the middle of the counter's zone instead of walking there, then
        // runs three frames for the zone to notice and the page to open.
        const eng::Vec3 zone = scene().findByName("ZonaTokoKomputer")->position();
        place({zone.x, zone.y, zone.z});
        frames(3);
    }
    size_t gamingPcs() { return scene().findAll<game::PcSultan>().size(); }
};

TEST_F(ComputerStoreTest, ByDayTheCounterShowsTheCatalogueAndSellsAPcAtTheDoor) {
    ASSERT_TRUE(console("sky day").ok);
    frames(2);
    EXPECT_FALSE(shown("PageTokoKomputer"));
    walkToTheCounter();
    EXPECT_TRUE(shown("PageTokoKomputer"));
    EXPECT_TRUE(shown("TokoKomputerBuka"));
    EXPECT_FALSE(shown("TokoKomputerTutup"));
    EXPECT_FALSE(shown("Rolling0")) << "the shutters are up by day";
    EXPECT_FALSE(scene().app().cursorLocked) << "the page's buttons can be clicked";

    ASSERT_TRUE(console("press TombolLihatKatalogPC").ok);
    frames(1);
    EXPECT_TRUE(shown("PageKatalogPC"));

    // Enough for the first PC but not for the second. The second button is pressed first and must
    // change neither the money nor the count; the first then costs 900 and leaves 100.
    scene().findFirst<game::uangSystem>()->uang = 1000;
    const size_t before = gamingPcs();
    struct Case { const char* button; float moneyAfter; size_t bought; };
    for (Case c : {Case{"BeliPcSultan2", 1000, 0}, Case{"BeliPcSultan1", 100, 1}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(console(std::string("press ") + c.button).ok);
        frames(2);
        EXPECT_EQ(scene().findFirst<game::uangSystem>()->uang, c.moneyAfter);
        // `before` is taken once, ahead of both presses, so `bought` is the running total and not
        // the number bought by this press.
        EXPECT_EQ(gamingPcs(), before + c.bought);
    }
    const auto pcs = scene().findAll<game::PcSultan>();
    // The PC just bought is taken to be the last in the list, and its name and place below confirm
    // it.
    game::PcSultan* bought = pcs.back();
    EXPECT_EQ(bought->name, "1");
    // Delivered within one unit of the marker at the door, not into the player's hand.
    EXPECT_LT(glm::length(bought->object()->position() - scene().findByName("KirimanPcSultan")->position()), 1.0f);
    EXPECT_EQ(bought->object()->tag, "dekor") << "carried home like any decoration";

    ASSERT_TRUE(console("press TombolTutupKatalogPC").ok);
    frames(1);
    // Closing the catalogue closes the store page behind it too, and the cursor is locked again
    // for walking.
    EXPECT_FALSE(shown("PageKatalogPC"));
    EXPECT_FALSE(shown("PageTokoKomputer"));
    EXPECT_TRUE(scene().app().cursorLocked);
}

TEST_F(ComputerStoreTest, ByNightTheShuttersAreDownAndThePageSaysWhenItOpens) {
    ASSERT_TRUE(console("sky night").ok);
    frames(2);
    walkToTheCounter();
    EXPECT_TRUE(shown("PageTokoKomputer"));
    EXPECT_TRUE(shown("TokoKomputerTutup"));
    EXPECT_FALSE(shown("TokoKomputerBuka")) << "no catalogue by night";
    for (const char* shutter : {"Rolling0", "Rolling1", "Rolling2"}) EXPECT_TRUE(shown(shutter)) << shutter;
    // Looks at the list of night gates on the trigger itself, as the three shutters checked by
    // name above need not be all of them.
    auto* store = scene().findFirst<game::triggerBeliToko>();
    ASSERT_NE(store, nullptr);
    EXPECT_GE(store->gerbangMalam.size(), game::triggerBeliToko::kNightGates);
}

} // namespace
