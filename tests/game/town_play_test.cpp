// The first loop of play in the running town: what the player meets after
// pressing Play.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/box_collider.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "engine/ui.hpp"
#include "game/core/MessageCard.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/Fish.hpp"
#include "game/store/Produk.hpp"
#include "game/store/Rak.hpp"
#include "game/store/Ai.hpp"
#include "game/store/Ai1.hpp"
#include "game/store/AiSpawnSystem.hpp"
#include "game/store/aiJalanJalan.hpp"
#include "game/store/beliProduk.hpp"
#include "game/store/item_names.hpp"
#include "game/store/rakJualBeli.hpp"
#include "game/store/SystemBeliBarang.hpp"
#include "game/player/DetectNama.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/town/town_layout.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"
#include "tests/support/town_aim.hpp"

namespace {

// Runs the town frame by frame, 60 to a second, and compares what the player would see or find
// with what is expected: cursor, cards, labels, signs, hints and deliveries. Tests that need the
// player in the world call play() first; the spawner and sign tests go without it. Actions enter
// as console lines, held keys or direct calls on the scene's components, and frames are stepped
// before their results are read. Money is set to 5000 before goods or shelves are bought.
class TownPlayTest : public ::testing::Test, protected testing_support::TestSession {
protected:
    // Two frames pass before the button is pressed and two more let the press work through.
    // ASSERT_TRUE needs a function returning void, and a failure there ends play() itself, not the
    // test that called it.
    void play() {
        frames(2);
        ASSERT_TRUE(console("press TombolPlay"));
        frames(2);
    }
    bool console(const std::string& line) { return session().console().execute(line).ok; }
    /// Stands the player `distance` from `thing` on the side towards `from`, looking at it.
    void lookAt(const eng::SceneObject& thing, eng::Vec3 from, float distance = 1.5f) {
        testing_support::lookAtInTown(session(), thing, from, distance);
    }
    // Reads the text as it stands, without stepping a frame. A missing component or text object
    // gives "<no label>", which is not empty, so it cannot pass for a label that is merely blank.
    std::string label() {
        auto* nama = scene().findFirst<game::DetectNama>();
        return nama && nama->NamaInfo ? nama->NamaInfo->text : "<no label>";
    }
};

TEST_F(TownPlayTest, EscapeFreesOrLocksTheCursorOncePerPressHoweverLongItIsHeld) {
    play();
    ASSERT_TRUE(scene().app().cursorLocked);
    // From a tap inside one frame to a tenth of a second and more at 60 frames a second.
    for (int held : {0, 1, 2, 3, 6, 7}) {
        // Read again for each hold, since every pass leaves the cursor in the opposite state. The
        // mix of odd and even lengths matters: a toggle firing on each held frame would end where
        // it began after 2 frames.
        const bool before = scene().app().cursorLocked;
        scene().input().setHeld(eng::Key::Escape, true);
        // For a hold of 0 the key is down and up again before any frame runs; one frame is still
        // stepped below, and the tap must count although the key is already released.
        if (held == 0) scene().input().setHeld(eng::Key::Escape, false);
        frames(std::max(held, 1));
        scene().input().setHeld(eng::Key::Escape, false);
        frames(2);
        EXPECT_EQ(scene().app().cursorLocked, !before) << "held " << held << " frames";
        EXPECT_EQ(scene().app().cursorVisible, before);
    }
}

TEST_F(TownPlayTest, NotificationsStackNewestLastSlideInAndFadeOut) {
    play();
    auto* notifier = scene().findFirst<game::testfungsinotif>();
    ASSERT_NE(notifier, nullptr);
    for (int i = 0; i < 5; ++i) notifier->notifSaveGame();
    eng::SceneObject* column = scene().findByName("NotifSystemRoot");
    ASSERT_NE(column, nullptr);
    // Four are shown, a little more than half a second apart; the fifth waits.
    int age = 0;   // frames since the first was shown
    while (column->children().size() < 4 && age < 300) {
        frames(1);
        // The frame on which the first card appears counts as 1. The waits below are reckoned from
        // this count, not from when the notifications were asked for.
        if (!column->children().empty()) ++age;
    }
    std::vector<game::MessageCard*> cards;
    for (auto& child : column->children()) cards.push_back(child->get<game::MessageCard>());
    ASSERT_EQ(cards.size(), 4u);
    for (size_t i = 1; i < cards.size(); ++i) {
        // y grows downwards, so a newer card has to start at or below the bottom edge of the older
        // one.
        const eng::UiRect older = cards[i - 1]->placed(), newer = cards[i]->placed();
        EXPECT_GE(newer.y, older.y + older.h) << "copy " << i << " stands below the one before";
    }
    // Kept as a copy of the rectangle, so it can still be compared once the first card is gone.
    const eng::UiRect settled = cards[0]->placed();
    EXPECT_GT(cards[3]->placed().x, settled.x) << "the newest is still sliding in";
    frames(60);
    EXPECT_EQ(cards[3]->placed().x, settled.x);
    EXPECT_EQ(cards[0]->opacity(), 1.0f);
    // Brings the total to 294 frames since the first card appeared: with age at 110, 60 were
    // stepped above and 124 remain. It must stop short of 300, because cards[0] is still read on
    // the next line.
    frames(static_cast<int>(4.9 * 60) - age - 60);   // 4.9 s into its 5
    EXPECT_LT(cards[0]->opacity(), 0.5f) << "fading out";
    // Now 318 frames, or 5.3 s: past the first card's 5 s but before the second's end, as that one
    // came more than half a second later. From here cards[0] must not be dereferenced.
    frames(24);
    // The oldest has gone; the next has moved up into its place.
    ASSERT_EQ(column->children().front()->get<game::MessageCard>(), cards[1]);
    EXPECT_NEAR(cards[1]->placed().y, settled.y, 1.0f);
}

TEST_F(TownPlayTest, SpawnersSendNoMoreOfAKindTheTownHoldsEnoughOfButCustomersStillCome) {
    frames(2);
    auto spawners = scene().findAll<game::AiSpawnSystem>();
    ASSERT_FALSE(spawners.empty());
    // Passers-by and top-up customers never leave on their own: fill the town with them.
    const int cap = spawners.front()->maxWalkers;
    EXPECT_GE(cap, 8);
    for (const auto& tmpl : spawners.front()->aiPrefab) {
        // Templates with neither component are the customers, who are left out of the filling so
        // that their own coming and going can be seen.
        if (!tmpl->get<game::aiJalanJalan>() && !tmpl->get<game::Ai1>()) continue;
        // No frame is stepped in this loop, so it ends only if walkersLike counts each new copy at
        // once.
        while (spawners.front()->walkersLike(*tmpl) < cap)
            scene().instantiate(*tmpl, {-400, 5.2f, -462}, eng::Quat(1, 0, 0, 0));
    }
    frames(90 * 60);
    // Equality checks both directions after 90 s: nobody was sent above the cap, and none of those
    // placed here has left.
    EXPECT_EQ(scene().findAll<game::aiJalanJalan>().size(), static_cast<size_t>(cap));
    EXPECT_EQ(scene().findAll<game::Ai1>().size(), static_cast<size_t>(cap));
    const size_t customers = scene().findAll<game::Ai>().size();
    EXPECT_GT(customers, 0u) << "customers leave on their own, so they keep coming";
    EXPECT_LE(customers, static_cast<size_t>(cap));
}

TEST_F(TownPlayTest, StandsCountersShelvesAndGoodsShowTheirNameAndPriceWhenLookedAt) {
    play();
    const eng::Vec3 inShop{-440, 6, -462};
    struct Case {
        const char* object;
        const char* shown;
    };
    // Labels are compared whole, so the space at the end of "Kasir " and "Rak Toko ", which show
    // no price, is part of what is expected.
    for (const Case& c : {Case{"BeliProduk13", "Kardus Madu $1300"}, Case{"BeliRokok0", "Kardus Rokok $180"},
                          Case{"JualPel", "Pel $75"}, Case{"Kasir", "Kasir "}, Case{"RakToko1Papan1", "Rak Toko "}}) {
        eng::SceneObject* thing = scene().findByName(c.object);
        ASSERT_NE(thing, nullptr) << c.object;
        lookAt(*thing, inShop);
        EXPECT_EQ(label(), c.shown) << c.object;
    }
    // Bought goods: a box of the stand's product, a shelf, a batch of budget PCs.
    scene().findFirst<game::uangSystem>()->uang = 5000;
    for (auto* stand : scene().findAll<game::beliProduk>())
        if (stand->typeProduk == "13") stand->BuyProduk();
    frames(3 * 60);   // the box falls and bursts
    eng::SceneObject* product = nullptr;
    // The tag alone is not enough, so objects without a Produk are passed over; the last match is
    // kept.
    for (eng::SceneObject* o : scene().findWithTag("out"))
        if (o->get<game::Produk>()) product = o;
    ASSERT_NE(product, nullptr);
    // Where the ten fell depends on the whole town's draws: look from the side it shows to.
    for (eng::Vec3 side : {eng::Vec3(0, 0, 3), eng::Vec3(3, 0, 0), eng::Vec3(-3, 0, 0), eng::Vec3(0, 0, -3)}) {
        lookAt(*product, product->position() + side, 1.2f);
        // An empty label means this side did not show the product. Stopping here keeps the view
        // that worked, which the check after the loop reads again.
        if (!label().empty()) break;
    }
    EXPECT_EQ(label(), "Madu $220");

    scene().findFirst<game::rakJualBeli>()->klikBeliRak2();
    frames(3 * 60);
    eng::SceneObject* shelf = nullptr;   // the one at the delivery point, not the shop's first
    // Shelves share one tag, so the bought one is told by its x lying within 3 units of the
    // delivery point.
    for (eng::SceneObject* o : scene().findWithTag("rak"))
        if (std::fabs(o->position().x - game::layout::kShelfDelivery.x) < 3) shelf = o;
    ASSERT_NE(shelf, nullptr);
    lookAt(*shelf, shelf->position() + eng::Vec3(0, 0, -3), 1.2f);
    EXPECT_EQ(label(), "Rak 2 $110");
}

TEST_F(TownPlayTest, EveryStandCarriesASignOfWhatItSellsAndItsPrice) {
    frames(2);
    auto stands = scene().findAll<game::beliProduk>();
    ASSERT_GE(stands.size(), 8u);
    for (game::beliProduk* stand : stands) {
        const eng::TextLabel* sign = nullptr;
        // A stand may have other children, so the sign is picked out as a text label placed in the
        // world.
        for (auto& child : stand->object()->children())
            if (auto* l = child->get<eng::TextLabel>(); l && l->worldSpace) sign = l;
        ASSERT_NE(sign, nullptr) << stand->object()->name;
        // The stand named BeliRokok0 has type "0" yet sells Rokok, so its name is given here; the
        // rest get theirs from productName.
        const std::string goods = stand->typeProduk == "0" && stand->object()->name == "BeliRokok0"
                                      ? "Rokok" : game::productName(stand->typeProduk);
        EXPECT_NE(sign->text.find(goods), std::string::npos) << sign->text;
        EXPECT_NE(sign->text.find(game::priceText(stand->hargaProduk)), std::string::npos) << sign->text;
        EXPECT_GT(sign->object()->position().y, stand->object()->position().y) << "it stands on top";
    }
}

TEST_F(TownPlayTest, BudgetPcGoodsLandOnTheirTableAndBoughtShelvesOnAMarkedPoint) {
    play();
    scene().findFirst<game::uangSystem>()->uang = 5000;
    auto items = scene().findAll<game::SystemBeliBarang>(true);
    ASSERT_FALSE(items.empty());
    // Counted before buying, as the scene may already hold such objects. With 3 there before, 13
    // are expected, and indices 3 to 12 are checked as items 0 to 9; this relies on findAll
    // listing the new ones last.
    const size_t before = scene().findAll<game::Fish>().size();
    items.front()->klikBeliProduk();
    scene().findFirst<game::rakJualBeli>()->klikBeliRak1();
    frames(4 * 60);
    const auto goods = scene().findAll<game::Fish>();
    ASSERT_EQ(goods.size(), before + 10);
    for (size_t i = before; i < goods.size(); ++i)
        EXPECT_NEAR(goods[i]->object()->position().y, game::layout::kPcTableTop, 0.05f) << "item " << i - before;

    eng::SceneObject* mark = scene().findByName("TitikKirimanRak");
    ASSERT_NE(mark, nullptr);
    const eng::TextLabel* sign = mark->getInChildren<eng::TextLabel>();
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->worldSpace);
    EXPECT_GE(sign->worldRange, 60) << "seen from the street before the shop";
    eng::SceneObject* shelf = nullptr;
    // The distance is taken in all three axes, so the shelf must be near the mark in height too;
    // the last check then narrows that height to 0.1.
    for (eng::SceneObject* o : scene().findWithTag("rak"))
        if (glm::length(o->position() - mark->position()) < 2) shelf = o;
    ASSERT_NE(shelf, nullptr) << "the bought shelf lies on the mark";
    EXPECT_NEAR(shelf->position().y, game::layout::kGroundTop, 0.1f) << "on the ground, not on a stall by the mark";
}

TEST_F(TownPlayTest, TheTakeHintShowsOnlyWhileSomethingCanBeTaken) {
    frames(2);
    eng::SceneObject* hint = scene().findByName("Shorke1");
    ASSERT_NE(hint, nullptr);
    // The hint can be hidden in two ways, by its object or a parent being inactive or by its text
    // being disabled, so both must be on for it to count as shown.
    auto shown = [&] { return hint->activeInHierarchy() && hint->get<eng::TextLabel>()->enabled; };
    EXPECT_FALSE(shown()) << "on the main menu";
    play();
    console("player aim 0 -60");   // the sky
    frames(2);
    EXPECT_FALSE(shown()) << "nothing to take in view";
    scene().findFirst<game::uangSystem>()->uang = 5000;
    for (auto* stand : scene().findAll<game::beliProduk>())
        if (stand->typeProduk == "3") stand->BuyProduk();
    frames(3 * 60);
    // Some of the ten fall where other things hide them: look until the hand sees one.
    auto* hand = scene().findFirst<game::PlayerRayCast>();
    for (eng::SceneObject* o : scene().findWithTag("out")) {
        for (eng::Vec3 side : {eng::Vec3(0, 0, 3), eng::Vec3(3, 0, 0), eng::Vec3(-3, 0, 0), eng::Vec3(0, 0, -3)}) {
            lookAt(*o, o->position() + side, 1.2f);
            if (hand->barangYangDidepanKita) break;
        }
        // The inner break leaves only the four sides; this one stops the search through the
        // products, so the view stays on the one the hand has found.
        if (hand->barangYangDidepanKita) break;
    }
    ASSERT_TRUE(hand->barangYangDidepanKita);
    EXPECT_TRUE(shown()) << "a product in view";
    // The key is held across two frames so that the hand picks the product up, then released
    // before the hint is read.
    scene().input().setHeld(eng::Key::E, true);
    frames(2);
    scene().input().setHeld(eng::Key::E, false);
    frames(1);
    EXPECT_FALSE(shown()) << "while carrying";
}

TEST_F(TownPlayTest, PPausesUnderTheSettingsPageUntilItCloses) {
    play();
    scene().input().setHeld(eng::Key::P, true);
    frames(1);
    scene().input().setHeld(eng::Key::P, false);
    frames(1);
    // Frames are still stepped at a time scale of 0, which is how the close button can work while
    // the game stands still.
    EXPECT_EQ(scene().time().timeScale, 0);
    eng::SceneObject* page = scene().findByName("PageSettings", true);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->activeInHierarchy());
    EXPECT_FALSE(scene().app().cursorLocked) << "free for the buttons";
    ASSERT_TRUE(console("press TombolTutupPengaturan"));
    frames(1);
    EXPECT_EQ(scene().time().timeScale, 1);
    // Opening needs the page and all its parents active; closing is checked on the page's own
    // switch, so a hidden parent would not be enough.
    EXPECT_FALSE(page->activeSelf());
    EXPECT_TRUE(scene().app().cursorLocked);
}

} // namespace
