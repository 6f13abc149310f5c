// The hazards and chores in the running town: the cigarette hand-over at the
// counter, a thief at a loose product, a police chase, the broom on the
// shop's dirt, the rubbish bin, the guard, and an hour of play with them all.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "engine/ui.hpp"
#include "game/autoplay/shop_stats.hpp"
#include "game/core/notifSystem.hpp"
#include "game/core/pref_keys.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/WalkCycle.hpp"
#include "game/hazards/DetectPolisi.hpp"
#include "game/hazards/Pencuri.hpp"
#include "game/hazards/TempatSampah.hpp"
#include "game/hazards/kotoran.hpp"
#include "game/hazards/penjagaToko.hpp"
#include "game/hazards/sapuScript.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/session.hpp"
#include "game/store/Ai.hpp"
#include "game/store/Produk.hpp"
#include "game/store/Produk1.hpp"
#include "game/store/uiRokok.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/town_layout.hpp"
#include "tests/support/test_session.hpp"

namespace {

class HazardsTownTest : public ::testing::Test {
protected:
    HazardsTownTest() { start(); }
    /// A game start over the test's one data folder; the previous one goes first.
    void start(uint64_t seed = 2) {
        session_.reset();
        game::SessionOptions o;
        o.seed = seed;
        o.dataDir = data_.path();
        o.quietLog = true;
        session_ = std::make_unique<game::Session>(o);
    }
    eng::Scene& scene() { return session_->scene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) session_->step();
    }
    void seconds(double s) { frames(static_cast<int>(s / session_->frameSeconds() + 0.5)); }
    bool console(const std::string& line) { return session_->console().execute(line).ok; }
    void play() {
        frames(2);
        ASSERT_TRUE(console("press TombolPlay"));
        frames(2);
    }
    /// Puts the player's body at a spot of the ground, facing +z.
    void standAt(eng::Vec3 ground) {
        console("player aim 0 0");
        console("player pos " + eng::plainDecimal(ground.x) + " " + eng::plainDecimal(game::layout::kGroundTop + 1.0f) +
                " " + eng::plainDecimal(ground.z));
    }
    float money() { return scene().findFirst<game::uangSystem>()->uang; }
    game::PlayerRayCast* hand() { return scene().findFirst<game::PlayerRayCast>(); }
    std::vector<std::string> shown() {
        auto* feed = scene().findFirst<game::notifSystem>();
        return feed ? feed->takeShown() : std::vector<std::string>{};
    }
    /// A copy of one of the town's templates, at a place.
    eng::SceneObject* copy(eng::SceneObject* tmpl, eng::Vec3 at) {
        return scene().instantiate(*tmpl, at, eng::Quat{1, 0, 0, 0});
    }

    testing_support::TempFolder data_;
    std::unique_ptr<game::Session> session_;
};

TEST_F(HazardsTownTest, APackGivenToTheBuyerAtTheCounterSellsFor30AndEmptiesTheHand) {
    play();
    // The shop computer's open button, pressed as a click would.
    eng::SceneObject* open = scene().findByName("TombolBukaToko", true);
    ASSERT_NE(open, nullptr);
    open->get<eng::Button>()->press();
    eng::SceneObject* counter = scene().findFirstWithTag("locRokok");
    ASSERT_NE(counter, nullptr);
    eng::SceneObject* panel = scene().findFirst<game::uiRokok>()->uiRokokOBJ.get();
    ASSERT_NE(panel, nullptr);
    // The first buyer walks in from the street to the counter and shows its order.
    game::Ai* buyer = nullptr;
    for (int i = 0; i < 60 * 90 && !panel->activeSelf(); ++i) {
        frames(1);
        for (auto* ai : scene().findAll<game::Ai>())
            if (ai->beliRokok) buyer = ai;
    }
    ASSERT_TRUE(panel->activeSelf()) << "no buyer reached the counter";
    ASSERT_NE(buyer, nullptr);
    eng::Ref<eng::SceneObject> body = buyer->object();
    const float before = money();

    // The player takes a pack into the hand and walks up to the buyer.
    eng::SceneObject* pack = copy(game::makePackTemplate(scene()), game::layout::kPlayerStart);
    pack->get<game::Produk1>()->name = "1";
    frames(1);
    hand()->barangYangDidepanKita = pack;
    hand()->AmbilBarangTaruhDiTanggan();
    ASSERT_EQ(hand()->barangYangSedangDiPegang.get(), pack);
    shown();
    const eng::Vec3 at = body->position();
    standAt({at.x - 0.35f, 0, at.z - 0.8f});
    frames(3);
    EXPECT_FALSE(body) << "the buyer took the pack and left";
    EXPECT_EQ(money(), before + 30);
    EXPECT_FALSE(hand()->apakahBawaBarang);
    EXPECT_FALSE(panel->activeSelf());
    seconds(1);
    const auto messages = shown();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Rokok Di TOKO Terjual +$30"), messages.end());
}

TEST_F(HazardsTownTest, AThiefWalkingOverALooseProductStealsIt) {
    play();
    seconds(3);
    auto* thief = scene().findFirst<game::Pencuri>();
    ASSERT_NE(thief, nullptr);
    // A loose product lying on the ground a few steps ahead of the thief.
    eng::SceneObject* product = copy(game::makeProductTemplate(scene()), {0, 0, 0});
    product->get<game::Produk>()->name = "13";
    eng::Ref<eng::SceneObject> stolen = product;
    const float before = money();
    for (int i = 0; i < 60 * 20 && stolen; ++i) {
        if (i % 60 == 0) {
            const eng::Vec3 p = thief->object()->position() + thief->robot->velocity() * 0.5f;
            product->setPosition({p.x, game::layout::kGroundTop + 0.4f, p.z});
        }
        frames(1);
    }
    EXPECT_FALSE(stolen) << "the thief's volume reaches a product on the ground";
    EXPECT_EQ(money(), before);
}

TEST_F(HazardsTownTest, APoliceOfficerChasesThePlayerUntilThePlayerGetsAway) {
    play();
    seconds(3);
    auto* zone = scene().findFirst<game::DetectPolisi>();
    ASSERT_NE(zone, nullptr);
    eng::SceneObject* officer = zone->ai->object();
    const eng::Vec3 ahead = zone->object()->position();
    standAt({ahead.x, 0, ahead.z});
    frames(3);
    ASSERT_TRUE(zone->chasing());
    EXPECT_EQ(zone->ai->speed, 10);
    EXPECT_EQ(zone->box->size, game::DetectPolisi::kChasingSize);
    const eng::Vec3 away = officer->position() + eng::Vec3(25, 0, 0);
    standAt({away.x, 0, away.z});
    frames(3);
    EXPECT_FALSE(zone->chasing());
    EXPECT_EQ(zone->box->size, game::DetectPolisi::kRestingSize);
    EXPECT_EQ(zone->ai->speed, 10) << "the chase's speed is kept";
}

TEST_F(HazardsTownTest, TheBroomSweepsTheShopsDirtAfterItWasBought) {
    scene().prefs().setFloat(game::keys::pel, 1);
    play();
    seconds(5);
    auto patches = scene().findAll<game::kotoran>();
    ASSERT_EQ(patches.size(), 7u) << "the first batch lies on the shop floor";
    // One patch moved to an open spot of the floor, where the player can stand.
    eng::SceneObject* patch = patches[0]->object();
    eng::Ref<eng::SceneObject> alive = patch;
    patch->setPosition({-430.0f, patch->position().y, -458.0f});
    scene().input().setHeld(eng::Key::LeftControl, true);
    frames(1);
    scene().input().setHeld(eng::Key::LeftControl, false);
    frames(1);
    auto* tool = scene().findFirst<game::sapuScript>();
    ASSERT_TRUE(tool->pegangSapu);
    standAt({-430.35f, 0, -458.9f});
    frames(3);
    standAt({-428.0f, 0, -462.0f});   // walk off: the sweep is under way
    seconds(3.9);
    EXPECT_TRUE(alive) << "never sooner than 4 seconds";
    seconds(1.2);
    EXPECT_FALSE(alive);
    EXPECT_LE(scene().findAll<game::kotoran>().size(), 6u);
    // The broom button, its face the broom's icon, puts it away again.
    ASSERT_TRUE(console("press PelBTN"));
    EXPECT_FALSE(tool->pegangSapu);
    EXPECT_FALSE(tool->sapu->activeSelf());
    EXPECT_EQ(scene().findByName("PelBTN")->get<eng::Image>()->color, game::sapuScript::kAwayColour);
}

TEST_F(HazardsTownTest, TheBroomsButtonGoesWithThePlayScreensControls) {
    // A bought broom's button is there in play only: not over the menu, nor
    // beside the shop computer's desktop, where a click would reach it.
    scene().prefs().setFloat(game::keys::pel, 1);
    frames(2);
    const eng::SceneObject* button = scene().findByName("PelBTN", true);
    EXPECT_FALSE(button->activeInHierarchy()) << "over the menu";
    ASSERT_TRUE(console("press TombolPlay"));
    frames(2);
    EXPECT_TRUE(button->activeInHierarchy());
    standAt(scene().findByName("ZonaKomputer", true)->position());
    frames(3);
    ASSERT_TRUE(scene().findByName("PagePC", true)->activeInHierarchy());
    EXPECT_FALSE(button->activeInHierarchy()) << "beside the desktop";
    EXPECT_FALSE(console("press PelBTN"));
    ASSERT_TRUE(console("press TombolMatikanPC"));
    frames(1);
    EXPECT_TRUE(button->activeInHierarchy());
}

TEST_F(HazardsTownTest, TheBinThrowsAwayAProductDroppedIntoItAndAShelvedOnePays) {
    play();
    auto* bin = scene().findFirst<game::TempatSampah>();
    ASSERT_NE(bin, nullptr);
    eng::SceneObject* product = copy(game::makeProductTemplate(scene()), bin->object()->position() + eng::Vec3(0, 1.2f, 0));
    product->get<game::Produk>()->name = "13";
    product->tag = "produk";
    eng::Ref<eng::SceneObject> alive = product;
    const float before = money();
    shown();
    seconds(2);
    EXPECT_FALSE(alive);
    EXPECT_EQ(money(), before + 220);
    seconds(1);
    const auto messages = shown();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "Barang Terbuang di sampah!"), messages.end());
}

TEST_F(HazardsTownTest, TheGuardIsHiddenUntilHiredAndThenShownAtEveryStart) {
    play();
    auto* post = scene().findFirst<game::penjagaToko>();
    ASSERT_NE(post, nullptr);
    ASSERT_TRUE(post->penjagaTokoPrefab);
    EXPECT_FALSE(post->penjagaTokoPrefab->activeSelf());
    post->hire();
    EXPECT_TRUE(post->penjagaTokoPrefab->activeSelf());
    start();
    frames(2);
    post = scene().findFirst<game::penjagaToko>();
    EXPECT_TRUE(post->penjagaTokoPrefab->activeSelf()) << "shown again at the next start";
}

TEST(HazardsAutoplayTest, AnHourWithThievesAndPoliceKeepsTheWalkersBoundedAndTheShopEarning) {
    testing_support::TestSession game(5, /*autoplay=*/true);
    game::Session& session = *game;
    const long perMinute = static_cast<long>(60 / session.frameSeconds());
    size_t mostWalkers = 0;
    std::vector<int64_t> soldBy;
    for (int minute = 1; minute <= 60; ++minute) {
        for (long i = 0; i < perMinute; ++i) session.step();
        mostWalkers = std::max(mostWalkers, session.scene().findAll<game::WalkCycle>().size());
        if (minute % 15 == 0) soldBy.push_back(game::ShopStats::current().productsSold);
    }
    EXPECT_LE(mostWalkers, 60u);
    EXPECT_GE(session.scene().findAll<game::Pencuri>().size(), 1u);
    for (size_t i = 1; i < soldBy.size(); ++i) EXPECT_GT(soldBy[i], soldBy[i - 1]) << "quarter " << i + 1;
    EXPECT_GT(session.scene().findFirst<game::uangSystem>()->uang, 0);
}

} // namespace
