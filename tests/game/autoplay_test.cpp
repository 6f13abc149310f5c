// The whole loop of the game, headless: the scripted player buys a box,
// shelves the goods and opens the shop; customers come and pay.
#include <gtest/gtest.h>

#include "engine/text.hpp"
#include "game/autoplay/shop_stats.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/session.hpp"
#include "game/store/AiSpawnSystem.hpp"
#include "tests/support/test_session.hpp"

namespace {

struct SaleRun {
    float money;
    int64_t sold, customers;
};

SaleRun playTypicalSale(uint64_t seed, double seconds) {
    testing_support::TestSession game(seed, /*autoplay=*/true);
    game::Session& session = *game;
    const long frames = static_cast<long>(seconds / session.frameSeconds());
    for (long i = 0; i < frames; ++i) session.step();
    auto* money = session.scene().findFirst<game::uangSystem>();
    EXPECT_NE(money, nullptr);
    if (!money) return {};
    EXPECT_EQ(session.scene().prefs().getFloat(game::keys::duit), money->uang) << "the store follows the money";
    EXPECT_EQ(money->uangtxt->text, eng::plainDecimal(money->uang)) << "and so does the label";
    const auto& s = game::ShopStats::current();
    return {money->uang, s.productsSold, s.customersServed};
}

TEST(AutoplayTest, TheTypicalSaleEarnsMoneyAndTheSameSeedGivesTheSameRun) {
    const SaleRun a = playTypicalSale(11, 240);
    EXPECT_GT(a.sold, 0) << "customers took shelved products";
    EXPECT_GT(a.customers, 0);
    const SaleRun b = playTypicalSale(11, 240);
    EXPECT_EQ(a.money, b.money);
    EXPECT_EQ(a.sold, b.sold);
    EXPECT_EQ(a.customers, b.customers);
}

TEST(AutoplayTest, TheShopKeepsSellingLongAfterTheFirstBoxes) {
    testing_support::TestSession game(1, /*autoplay=*/true);
    game::Session& session = *game;
    const long perMinute = static_cast<long>(60 / session.frameSeconds());
    // Sales in each five-minute stretch of twenty-five minutes of play.
    std::vector<int64_t> soldBy;
    for (int minute = 1; minute <= 25; ++minute) {
        for (long i = 0; i < perMinute; ++i) session.step();
        if (minute % 5 == 0) soldBy.push_back(game::ShopStats::current().productsSold);
    }
    for (size_t i = 1; i < soldBy.size(); ++i)
        EXPECT_GT(soldBy[i], soldBy[i - 1]) << "products sold between minutes " << 5 * i << " and " << 5 * (i + 1);
    // Nothing piles up: no boxes of packs that nobody here takes.
    EXPECT_EQ(session.scene().findWithTag(game::tags::rokok).size(), 0u);
}

TEST(AutoplayTest, GoodsTheHandSeesOnlyBeforeTheBodySettlesDoNotHoldUpTheShop) {
    // A run that once met such goods about fifteen minutes in, in a town
    // without a cap on its walkers, and from then on tried them for ever.
    testing_support::TestSession game(1, /*autoplay=*/true);
    game::Session& session = *game;
    session.step();
    for (auto* spawner : session.scene().findAll<game::AiSpawnSystem>()) spawner->maxWalkers = 1000;
    const long perMinute = static_cast<long>(60 / session.frameSeconds());
    for (long i = 0; i < 15 * perMinute; ++i) session.step();
    const int64_t before = game::ShopStats::current().productsSold;
    for (long i = 0; i < 4 * perMinute; ++i) session.step();
    EXPECT_GT(game::ShopStats::current().productsSold, before);
}

} // namespace
