// Decorations in the running town: the counters pressed with the hand, the
// shop opened by walking into its zone, the pieces carried and set down, and
// every bought piece kept by the world save.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/Foto.hpp"
#include "game/decor/decor_names.hpp"
#include "game/decor/jualDekor.hpp"
#include "game/decor/saveloadDekor.hpp"
#include "game/decor/systemJualanDekorasi.hpp"
#include "game/player/DetectNama.hpp"
#include "game/session.hpp"
#include "game/store/item_names.hpp"
#include "game/town/town_layout.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/town_aim.hpp"

namespace {

// Plays the real town the way a player would, through console commands, held keys and positions,
// and checks the results in the scene. Each test begins with start(), which builds a session over
// the test's data folder and enters play. Calling start() again ends that session and opens a new
// one on the same folder, so what is found afterwards has gone through the save. Pieces need
// frames to fall and zones need frames to notice the player, so most checks wait a while first.
class DecorTownTest : public ::testing::Test {
protected:
    /// A game start over the test's one data folder, in play.
    void start() {
        // The old session must be gone before the new one is built. Assigning the new one directly
        // would construct it first, leaving two sessions on one data folder for a moment.
        session_.reset();
        game::SessionOptions o;
        o.dataDir = data_.path();
        o.quietLog = true;
        session_ = std::make_unique<game::Session>(o);
        frames(2);
        // A failed ASSERT here returns from start() only, and the calling test carries on.
        ASSERT_TRUE(console("press TombolPlay"));
        frames(2);
    }
    // Objects and references taken from the scene die with the session, so fetch them again after
    // another start().
    eng::Scene& scene() { return session_->scene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) session_->step();
    }
    bool console(const std::string& line) { return session_->console().execute(line).ok; }
    void place(eng::Vec3 p) {
        console("player pos " + eng::plainDecimal(p.x) + " " + eng::plainDecimal(p.y) + " " + eng::plainDecimal(p.z));
    }
    /// Stands the player `distance` from `thing` on the side towards `from`, looking at it.
    void lookAt(const eng::SceneObject& thing, eng::Vec3 from, float distance = 1.5f) {
        testing_support::lookAtInTown(*session_, thing, from, distance);
    }
    // The extra frame after the release lets the game see the key up, so the next hold counts as a
    // new press.
    void hold(eng::Key k, int n) {
        scene().input().setHeld(k, true);
        frames(n);
        scene().input().setHeld(k, false);
        frames(1);
    }
    float& money() { return scene().findFirst<game::uangSystem>()->uang; }
    std::vector<game::Foto*> pieces(const std::string& id) {
        std::vector<game::Foto*> out;
        for (auto* f : scene().findAll<game::Foto>())
            if (f->name == id) out.push_back(f);
        return out;
    }
    std::string label() {
        auto* nama = scene().findFirst<game::DetectNama>();
        return nama && nama->NamaInfo ? nama->NamaInfo->text : "<no label>";
    }
    // Height is left out, because the pieces fall a long way below the point they are compared
    // with.
    static float across(eng::Vec3 a, eng::Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

    // Declared before the session, so it is destroyed after it and the folder outlives the game
    // using it.
    testing_support::TempFolder data_;
    std::unique_ptr<game::Session> session_;
};

TEST_F(DecorTownTest, CountersAndTheShopSellPiecesThatAreCarriedAndKeptByTheWorldSave) {
    start();
    // The town has decorations of its own, so the count after the reload is measured from this
    // number.
    const size_t startingPieces = scene().findAll<game::Foto>().size();
    money() = 10000;

    // Every counter, pressed with E from the street side: one sale per held press.
    auto counters = scene().findAll<game::jualDekor>();
    ASSERT_EQ(counters.size(), 9u);
    for (game::jualDekor* c : counters) {
        SCOPED_TRACE(c->object()->name);
        EXPECT_TRUE(c->toko == 0 || c->toko == 1);
        const eng::Vec3 at = c->object()->position();
        // The two groups of counters face opposite ways, towards +z for toko 0 and -z for toko 1.
        // The 3 gives only the direction; lookAt() sets the player 1.5 away.
        lookAt(*c->object(), at + eng::Vec3(0, 0, c->toko == 0 ? 3.0f : -3.0f));
        EXPECT_EQ(label(), game::decorName(c->typeDekor) + " " + game::priceText(c->harga));
        const float before = money();
        // E stays down for 30 frames, yet the money may drop by one price only.
        hold(eng::Key::E, 30);
        EXPECT_EQ(money(), before - c->harga);
    }
    frames(3 * 60);
    for (game::jualDekor* c : counters) {
        auto bought = pieces(c->typeDekor);
        ASSERT_EQ(bought.size(), 1u) << c->typeDekor;
        const eng::Vec3 point = game::jualDekor::kDeliveryPoints[static_cast<size_t>(c->toko)];
        const eng::Vec3 p = bought[0]->object()->position();
        EXPECT_LT(across(p, point), 3.0f) << c->typeDekor;
        // The two height checks bracket the landing: at least 1.5 below the delivery point, yet no
        // more than 0.5 under the ground's top, so a piece that sank through would fail.
        EXPECT_LT(p.y, point.y - 1.5f) << c->typeDekor << ": it fell (onto the ground or a bench)";
        EXPECT_GT(p.y, game::layout::kGroundTop - 0.5f) << c->typeDekor;
    }

    // The shop's page opens while the player stands in its zone.
    eng::SceneObject* zone = scene().findFirstWithTag(game::tags::jualDekor);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->layer, scene().layerByName("Ignore Raycast"));
    // The second argument lets the search find inactive objects, which the page still is at this
    // moment.
    eng::SceneObject* page = scene().findByName("PageDekorasi", true);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->activeSelf());
    place({zone->position().x, game::layout::kGroundTop + 1.0f, zone->position().z});
    frames(3);
    EXPECT_TRUE(page->activeSelf());
    EXPECT_FALSE(scene().app().cursorLocked) << "its buttons can be clicked";
    const float before = money();
    ASSERT_TRUE(console("press BeliSingaEmas"));
    // The golden lion is the sixth piece, so its price is at index 5 while its id is "6".
    EXPECT_EQ(money(), before - scene().findFirst<game::systemJualanDekorasi>()->hargaDekor[5]);
    // Eight units along -z is outside the zone, which must close the page and lock the cursor
    // again.
    place({zone->position().x, game::layout::kGroundTop + 1.0f, zone->position().z - 8});
    frames(30);
    EXPECT_FALSE(page->activeSelf());
    EXPECT_TRUE(scene().app().cursorLocked);
    frames(2 * 60);   // the pieces land

    // The golden lion lies in front of the shop; the hand takes it and sets it down.
    auto lions = pieces("6");
    ASSERT_EQ(lions.size(), 1u);
    eng::SceneObject* lion = lions[0]->object();
    EXPECT_LT(across(lion->position(), game::systemJualanDekorasi::kDelivery), 3.0f);
    lookAt(*lion, lion->position() + eng::Vec3(0, 0, -3), 1.3f);
    hold(eng::Key::Mouse0, 1);
    // The tag marks whether a piece is in the hand: dekorOut while carried, dekor once Q has set
    // it down.
    EXPECT_EQ(lion->tag, game::tags::dekorOut);
    hold(eng::Key::Q, 1);
    EXPECT_EQ(lion->tag, game::tags::dekor);
    frames(60);

    ASSERT_TRUE(console("save"));
    start();
    // One piece came from each of the nine counters and one lion from the shop, hence the + 1. The
    // counters belong to the ended session, but only the size of the list is used here.
    EXPECT_EQ(scene().findAll<game::Foto>().size(), startingPieces + counters.size() + 1);
    EXPECT_EQ(pieces("6").size(), 1u);
    EXPECT_EQ(pieces("13").size(), 1u);
}

TEST_F(DecorTownTest, AWallClockAndAPhotoHoldFastOnTheKiosksWallAndACactusFalls) {
    start();
    money() = 1000;
    eng::SceneObject* kiosk = scene().findByName("TokoDekorasi");
    ASSERT_NE(kiosk, nullptr);
    EXPECT_EQ(kiosk->tag, game::tags::tembok);
    const eng::BoxCollider* wall = kiosk->get<eng::BoxCollider>();
    // Just off the kiosk's east face, well above the ground.
    const eng::Vec3 side = kiosk->transformPoint(wall->center) + eng::Vec3(wall->size.get().x / 2 + 0.2f, 0.5f, 0);
    struct Case { const char* id; bool holds; };
    for (const Case& c : {Case{"11", true}, Case{"12", true}, Case{"0", false}}) {
        // The sale is called directly, without walking up and aiming. Each id has its own counter,
        // so no case meets another's dead time.
        for (game::jualDekor* counter : scene().findAll<game::jualDekor>())
            if (counter->typeDekor == c.id) counter->beliDekor();
        frames(2);
        auto bought = pieces(c.id);
        ASSERT_EQ(bought.size(), 1u) << c.id;
        eng::SceneObject* piece = bought[0]->object();
        piece->setPosition(side);
        frames(60);
        EXPECT_EQ(piece->get<eng::RigidBody>()->isKinematic, c.holds) << c.id;
        if (c.holds) {
            EXPECT_NEAR(piece->position().y, side.y, 0.1f) << c.id;
        } else {
            EXPECT_LT(piece->position().y, side.y - 1) << c.id;
        }
        // Removed before the next case, which puts its piece at the very same spot.
        scene().destroy(piece);
        frames(1);
    }
}

TEST_F(DecorTownTest, TheGardenLampsPlacedFromTheShopPageComeBackAtTheNextStart) {
    start();
    eng::SceneObject* zone = scene().findFirstWithTag(game::tags::jualDekor);
    place({zone->position().x, game::layout::kGroundTop + 1.0f, zone->position().z});
    frames(3);
    ASSERT_TRUE(console("press TombolLampuTaman"));
    ASSERT_TRUE(console("press TombolLampuTaman"));
    // The lamps need time to land, because the trackers record where they stand and the height
    // check below expects them on the ground.
    frames(2 * 60);
    auto* store = scene().findFirst<game::saveloadDekor>();
    ASSERT_EQ(store->data.barang_dekor.size(), 2u);
    // Copied by value, because the store and its list go away with the session at the next
    // start().
    const game::Dekor settled = *store->data.barang_dekor[0];
    // A lamp 10 off on both axes would be about 14.1 away, so 15 covers the whole area they are
    // scattered over.
    EXPECT_LT(std::hypot(settled.transformx - store->object()->position().x, settled.transformz - store->object()->position().z), 15);
    EXPECT_NEAR(settled.transformy, game::layout::kGroundTop, 0.3f) << "it stands on the garden's ground";
    // Only the garden's own save button is pressed here and not the console's save, so the lamps
    // must come back through their own record.
    ASSERT_TRUE(console("press TombolSimpanTaman"));

    start();
    store = scene().findFirst<game::saveloadDekor>();
    ASSERT_EQ(store->data.barang_dekor.size(), 2u);
    // The first record is compared with the first, so the order of the list has to survive too.
    // The tolerance leaves room for slight settling after the load.
    EXPECT_NEAR(store->data.barang_dekor[0]->transformx, settled.transformx, 0.05f);
    EXPECT_NEAR(store->data.barang_dekor[0]->transformz, settled.transformz, 0.05f);
}

} // namespace
