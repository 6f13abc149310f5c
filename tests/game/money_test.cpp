// The money holder and its mirror, the purchase rule, the pickup and the bonus zone.
#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "game/core/cit.hpp"
#include "game/core/notifSystem.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/uangPrefab.hpp"
#include "game/core/uangSystem.hpp"
#include "game/town/core_objects.hpp"
#include "tests/support/test_world.hpp"

using namespace game;
using testing_support::TestWorld;

namespace {

using MoneyTest = TestWorld;

TEST_F(MoneyTest, FreshStoreShowsZeroInFirstFrameAndMirrorsIt) {
    auto* money = spawn<uangSystem>("Money");
    money->uangtxt = scene().create("Label")->add<eng::TextLabel>();
    money->uang = 50;   // changed before its first frame: the stored value wins
    step();
    EXPECT_EQ(money->uang, 0);
    EXPECT_EQ(money->uangtxt->text, "0");
    EXPECT_TRUE(prefs().has(keys::duit));
    EXPECT_EQ(prefs().getFloat(keys::duit), 0);
}

TEST_F(MoneyTest, BalanceComesBackAfterRestart) {
    auto* money = spawn<uangSystem>("Money");
    step();
    // 1234.5 is exact in a float, so the equality checks here and after the restart need no
    // tolerance. The frame that follows copies the balance to the store.
    money->uang += 1234.5f;
    step();
    EXPECT_EQ(prefs().getFloat(keys::duit), 1234.5f);

    restart();
    auto* again = spawn<uangSystem>("Money");
    again->uangtxt = scene().create("Label")->add<eng::TextLabel>();
    step();
    EXPECT_EQ(again->uang, 1234.5f);
    EXPECT_EQ(again->uangtxt->text, "1234.5");
}

// The label and the store are written only when something changed: a
// balance, a label or a stored value changed by anyone shows in the next frame.
TEST_F(MoneyTest, TheLabelAndTheStoreFollowEveryChangeFromAnywhere) {
    auto* money = spawn<uangSystem>("Money");
    money->uangtxt = scene().create("Label")->add<eng::TextLabel>();
    step();
    money->uang = 12.5f;
    step();
    EXPECT_EQ(money->uangtxt->text, "12.5");
    EXPECT_EQ(prefs().getFloat(keys::duit), 12.5f);
    // Label and store are both altered while the balance stays 12.5, so one frame has to repair
    // two copies that no balance change announces.
    money->uangtxt->text = "?";
    prefs().setFloat(keys::duit, 99);
    step();
    EXPECT_EQ(money->uangtxt->text, "12.5") << "the label shows the balance again";
    EXPECT_EQ(prefs().getFloat(keys::duit), 12.5f) << "the mirror wins over a stored value";
    money->uangtxt = scene().create("Other label")->add<eng::TextLabel>();
    step();
    EXPECT_EQ(money->uangtxt->text, "12.5") << "a new label is filled at once";
}

TEST_F(MoneyTest, PurchaseNeedsAtLeastThePriceAndTakesItOnlyThen) {
    struct Case { float money, price; bool paid; float left; };
    // The rule is money >= price: 100 for 100 pays and leaves 0, 99 for 100 is refused and stays
    // 99, 250 for 100 leaves 150.
    const Case cases[] = {{100, 100, true, 0}, {99, 100, false, 99}, {250, 100, true, 150}, {0, 0.5f, false, 0}};
    auto* money = spawn<uangSystem>("Money");
    // The first frame replaces the balance with the stored one, so it has to pass before the loop
    // sets its own amounts.
    step();
    for (const Case& c : cases) {
        money->uang = c.money;
        EXPECT_EQ(tryPay(scene(), c.price), c.paid) << c.money << " for " << c.price;
        EXPECT_EQ(money->uang, c.left) << c.money << " for " << c.price;
    }
}

// An empty balance would meet a price of 0, so the refusal comes from the absent holder, not from
// too little money.
TEST_F(MoneyTest, PurchaseWithoutMoneyHolderIsRefused) { EXPECT_FALSE(tryPay(scene(), 0)); }

struct MoneySourcesTest : TestWorld {
    CoreObjects core = buildCoreObjects(scene());
    // Member initialisers run in declaration order after the TestWorld base, so scene() is ready
    // and the core objects exist before the player is made.
    eng::SceneObject* player = [this] {
        auto* p = scene().create("Player");
        p->tag = "Player";
        return p;
    }();
    eng::SceneObject* stranger = scene().create("Customer");
};

TEST_F(MoneySourcesTest, PickupTouchedTwiceInOneFramePaysOnce) {
    auto* pickup = spawn<uangPrefab>("Pickup");
    // Taken while the pickup lives: the Ref turns false once the object is destroyed, when the
    // plain pickup pointer may no longer be used.
    eng::Ref<eng::SceneObject> pickupObj = pickup->object();
    step();
    const float amount = pickup->jumlahUang;
    EXPECT_GE(amount, 300);
    EXPECT_LE(amount, 999);
    EXPECT_EQ(amount, std::floor(amount));
    // Drains the cues played so far, so the later list holds just the collecting touch's cue.
    sounds();

    pickup->onTriggerEnter(*stranger);
    EXPECT_EQ(core.money->uang, 0) << "only the player collects";
    pickup->onTriggerEnter(*player);
    // No frame runs between the touches, so the object still exists and the pickup itself has to
    // ignore the second one.
    pickup->onTriggerEnter(*player);
    EXPECT_EQ(core.money->uang, amount);
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxUang"});
    ASSERT_EQ(core.notifications->messages.size(), 1u);
    EXPECT_EQ(core.notifications->messages.front(), "Hadiah Uang +$" + std::to_string(static_cast<int>(amount)));
    step();
    EXPECT_FALSE(pickupObj) << "the pickup is gone after the frame";
}

TEST_F(MoneySourcesTest, BonusZonePaysOnEveryEntry) {
    auto* zone = spawn<cit>("Bonus");
    step();
    for (int i = 0; i < 3; ++i) {
        zone->onTriggerEnter(*player);
        zone->onTriggerLeave(*player);
    }
    zone->onTriggerEnter(*stranger);
    // Three entries at 1000 each; the leaves and the stranger's entry add nothing.
    EXPECT_EQ(core.money->uang, 3000);
}

} // namespace
