// The wishing tree and the scooter, in the running town: goods thrown into the
// tree's crown, the gifts it gives, and the scooter's ride to its parking place.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/nav/nav_agent.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene.hpp"
#include "game/core/SfxManager.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/Foto.hpp"
#include "game/decor/Laptop1.hpp"
#include "game/events/pohonOwol.hpp"
#include "game/events/vespa.hpp"
#include "game/store/Produk.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/session.hpp"
#include "tests/support/cue_name.hpp"
#include "tests/support/test_session.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::PohonGift;
using game::SfxManager;
using game::pohonOwol;

using testing_support::cueName;

// Each row's drawn number is used directly as the index into kGifts, so the table's order is part
// of what is checked. Numbers 8 and 14 both give decoration "0" but with different cues, which is
// why the cue is compared apart from the id.
TEST(WishingTreeTable, EveryDrawnNumberGivesItsGiftAndCue) {
    // Written out from the game's design, row by row.
    struct Row { int drawn; PohonGift::Kind kind; std::string id; std::string cue; };
    using K = PohonGift::Kind;
    const Row rows[] = {
        {0, K::ArtPiece, "", "sfxPopUp"},           {1, K::ArtPiece, "", "sfxPopUp"},
        {2, K::Decoration, "0", "sfxShockedKaget"}, {3, K::Decoration, "1", "sfxPopUp"},
        {4, K::Money, "", "sfxUang"},               {5, K::Decoration, "2", "sfxPopUp"},
        {6, K::Decoration, "0", "sfxShockedKaget"}, {7, K::Decoration, "1", "sfxPopUp"},
        {8, K::Decoration, "0", "sfxShockedKaget"}, {9, K::Decoration, "3", "sfxPopUp"},
        {10, K::Decoration, "4", "sfxWhoost"},      {11, K::Decoration, "2", "sfxPopUp"},
        {12, K::Decoration, "0", "sfxShockedKaget"}, {13, K::Decoration, "3", "sfxPopUp"},
        {14, K::Decoration, "0", "sfxPopUp"},       {15, K::Decoration, "2", "sfxPopUp"},
        {16, K::Decoration, "2", "sfxPopUp"},       {17, K::Decoration, "1", "sfxPopUp"},
        {18, K::Decoration, "5", "sfxPopUp"},       {19, K::Decoration, "0", "sfxShockedKaget"},
    };
    // This must be an ASSERT: the loop below indexes kGifts up to 19, and a shorter table would be
    // read past its end.
    ASSERT_EQ(pohonOwol::kGifts.size(), std::size(rows));
    for (const Row& r : rows) {
        const PohonGift& g = pohonOwol::kGifts[static_cast<size_t>(r.drawn)];
        EXPECT_EQ(g.kind, r.kind) << r.drawn;
        // Art and money rows leave the id empty here, and an id on such a gift is not compared.
        if (r.kind == K::Decoration) {
            EXPECT_EQ(g.dekorId, r.id) << r.drawn;
        }
        EXPECT_EQ(cueName(g.cue), r.cue) << r.drawn;
    }
}

class WishingTreeTown : public ::testing::Test, protected testing_support::TestSession {
protected:
    WishingTreeTown() : TestSession(3) {}
    std::string console(const std::string& line) { return session().console().execute(line).text; }
    pohonOwol& tree() { return *scene().findFirst<pohonOwol>(); }
    // The collider's centre is in the tree's local space; transformPoint turns it into the world
    // position where the goods are dropped.
    eng::Vec3 crown() {
        auto* box = tree().object()->get<eng::BoxCollider>();
        return tree().object()->transformPoint(box->center);
    }
    /// A product of the town's own template dropped into the crown.
    eng::SceneObject* throwProduct(const std::string& tag, const std::string& id = "1") {
        auto* store = scene().findFirst<game::SaveSystem>();
        // The id goes onto the template before the copy is made, and it stays there until another
        // call overwrites it.
        store->save2->get<game::Produk>()->name = id;
        eng::SceneObject* p = scene().instantiate(*store->save2, crown(), eng::Quat(1, 0, 0, 0));
        // The tag is set before the caller runs another frame, so the tree meets the product with
        // this tag and not with the template's.
        p->tag = tag;
        return p;
    }
    // A reference that has become empty and an object still waiting for its destruction both count
    // as gone. The empty check comes first because the second one follows the reference.
    int alive(const std::vector<eng::Ref<eng::SceneObject>>& things) {
        return static_cast<int>(std::count_if(things.begin(), things.end(), [](auto& r) { return r && !r->pendingDestroy(); }));
    }
    // Adds 1 for each object that has the name and is not about to be destroyed. Tests compare it
    // with an earlier count, since the town has decorations of its own.
    int count(const std::string& name) {
        int n = 0;
        scene().forEachObject([&](eng::SceneObject& o) { n += o.name == name && !o.pendingDestroy(); });
        return n;
    }
    float money() { return scene().findFirst<game::uangSystem>()->uang; }
};

// Two products must give nothing, and the third starts a wait of three seconds, here 180 frames at
// 60 a second. The test looks shortly before and shortly after that moment.
TEST_F(WishingTreeTown, EveryThirdProductBurstsAndTheGiftComesThreeSecondsLater) {
    frames(2);
    // Reading the sounds or the messages also empties the list, so later reads show only what
    // happened in between.
    console("sounds");
    console("notifs");
    const int gifts = count("DekorFoto") + count("Laptop1");
    const float before = money();
    std::vector<eng::Ref<eng::SceneObject>> thrown;
    for (int i = 0; i < 2; ++i) thrown.emplace_back(throwProduct(game::tags::out));
    frames(5);
    EXPECT_EQ(tree().total, 2);
    EXPECT_EQ(alive(thrown), 0) << "goods thrown in are taken";
    EXPECT_EQ(money(), before) << "loose goods are not paid";
    // Four seconds is longer than the gift's wait, so a gift wrongly started by two products would
    // have appeared by now.
    frames(4 * 60);
    EXPECT_EQ(count("DekorFoto") + count("Laptop1"), gifts) << "two products give nothing";

    throwProduct(game::tags::out);
    frames(5);
    EXPECT_EQ(tree().total, 0) << "the count restarts as the wait begins";
    EXPECT_NE(console("sounds").find("sfxGrab"), std::string::npos);
    // With the 5 frames above this makes 5 + 168 = 173 frames since the third throw, just short of
    // 180. The 20 frames further down bring it to 193, just past it.
    frames(int(2.8 * 60));
    // The comparison adds 1 if money has come in, so an early gift of either sort, thing or money,
    // breaks the equality.
    EXPECT_EQ(count("DekorFoto") + count("Laptop1") + (money() > before), gifts) << "not before 3 seconds";
    EXPECT_EQ(console("notifs"), "0 shown");
    frames(20);
    EXPECT_EQ(console("notifs"), "1 shown\n  Pohon Owol Menunjukkan Ke Ajaibannya...");
    // The gift stands on the town's world store templates, at the spot beside the tree.
    bool found = false;
    // The test does not choose the drawn number, so it accepts either outcome: a decoration or
    // laptop within 5 units of the spawn point, or exactly the money gift.
    scene().forEachObject([&](eng::SceneObject& o) {
        if ((o.name == "DekorFoto" || o.name == "Laptop1") && glm::distance(o.position(), pohonOwol::kSpawnPoint) < 5)
            found = true;
    });
    EXPECT_TRUE(found || money() == before + pohonOwol::kMoneyGift);
}

TEST_F(WishingTreeTown, OnlyLooseAndShelvedGoodsCountAndShelvedOnesArePaid) {
    frames(2);
    const float before = money();
    // These two tags must leave the product alone: it is neither taken nor counted, even though it
    // lies in the crown like the others.
    std::vector<eng::Ref<eng::SceneObject>> kept{throwProduct(game::tags::produkOut),   // carried in the hand
                                                 throwProduct(game::tags::dekor)};
    frames(5);
    EXPECT_EQ(tree().total, 0);
    EXPECT_EQ(alive(kept), 2);
    throwProduct(game::tags::produk, "1");   // for sale: paid as sold
    frames(5);
    EXPECT_EQ(tree().total, 1);
    // Only the shelved product may change the money; the two kept ones were thrown in after
    // `before` was read and must add nothing.
    EXPECT_EQ(money(), before + game::salePrice("1").value());
}

// Calls giveGift directly, without three products and their wait, so the number is known and one
// second of frames is enough for each case.
TEST_F(WishingTreeTown, GiftsByDrawnNumber) {
    frames(2);
    console("notifs");
    const float before = money();
    auto* decor = scene().findFirst<game::SaveSystem>()->DekorFoto1.get();
    struct Case { int drawn; std::string made; std::string id; };
    // One case without an object, two decorations with different ids and one art piece. Number 10,
    // for example, must make one more DekorFoto, leave "4" on the template and play the cue from
    // its table row.
    const Case cases[] = {{4, "", ""}, {10, "DekorFoto", "4"}, {18, "DekorFoto", "5"}, {0, "Laptop1", ""}};
    for (const Case& c : cases) {
        const int made = c.made.empty() ? 0 : count(c.made);
        // Drops the previous case's sounds, so its cue cannot stand in for this one's.
        console("sounds");
        tree().giveGift(c.drawn);
        frames(60);
        const std::string cue = cueName(pohonOwol::kGifts[static_cast<size_t>(c.drawn)].cue);
        EXPECT_NE(console("sounds").find(cue), std::string::npos) << c.drawn;
        EXPECT_EQ(console("notifs"), "1 shown\n  Pohon Owol Menunjukkan Ke Ajaibannya...") << c.drawn;
        if (c.made.empty()) continue;
        EXPECT_EQ(count(c.made), made + 1) << c.drawn;
        if (!c.id.empty()) {
            EXPECT_EQ(decor->get<game::Foto>()->name, c.id) << "the template keeps the last id";
        }
    }
    // Checked once after all four cases: the sum is right only if number 4 paid and the other
    // three paid nothing.
    EXPECT_EQ(money(), before + pohonOwol::kMoneyGift) << "the money gift adds 200 and makes nothing";
}

TEST_F(WishingTreeTown, TheScooterRidesToItsParkingPlaceAndItsWheelsStop) {
    auto* scooter = scene().findFirst<game::vespa>();
    ASSERT_NE(scooter, nullptr);
    ASSERT_TRUE(scooter->targetParkir);
    ASSERT_EQ(scooter->roda.size(), 2u);
    frames(2);
    const eng::Quat wheelBefore = scooter->roda[0]->localRotation();
    frames(1);
    EXPECT_NE(scooter->roda[0]->localRotation(), wheelBefore) << "the wheels turn while it rides";
    // Steps one frame at a time for at most 3600 frames, one minute, and leaves as soon as the
    // wheels stop.
    for (int i = 0; i < 60 * 60 && scooter->rodaBerputar; ++i) frames(1);
    EXPECT_FALSE(scooter->rodaBerputar) << "it reaches the parking place within a minute";
    const eng::Quat stopped = scooter->roda[1]->localRotation();
    // Ten more seconds show that the stop lasts: the wheel's rotation must equal the stored one
    // exactly, with no tolerance.
    frames(10 * 60);
    EXPECT_TRUE(scooter->ai->hasArrived());
    const eng::Vec3 at = scooter->object()->position(), park = scooter->targetParkir->position();
    // Height is set to zero on both sides, so only the distance over the ground counts.
    EXPECT_LT(glm::distance(eng::Vec3(at.x, 0, at.z), eng::Vec3(park.x, 0, park.z)), 1.0f);
    EXPECT_EQ(scooter->roda[1]->localRotation(), stopped) << "parked wheels stay still";
}

// An empty world instead of the town, so there is no parking place until the test creates one.
class ScooterAlone : public testing_support::TestWorld {};

TEST_F(ScooterAlone, WithoutParkingPlaceItStandsAndOnlyExistingWheelsTurn) {
    // No parking place: the scooter neither rides nor spins its wheels.
    auto* lone = scene().create("Vespa");
    lone->add<eng::NavAgent>();
    auto* wheel = scene().create("Roda", lone);
    // The wheel list is filled in the wiring callback, so the component has its wheels before the
    // first step.
    auto* still = lone->addWired<game::vespa>([&](game::vespa& v) { v.roda = {wheel}; });
    step(3);
    EXPECT_FALSE(still->rodaBerputar);
    EXPECT_FALSE(still->ai->hasDestination());
    EXPECT_NEAR(wheel->localEulerAngles().x, 0, 1e-3);

    // With a place: one wheel and a missing one; the wheel turns 10 degrees a frame.
    scene().create("Parkir")->tag = game::tags::parkir;
    auto* other = scene().create("Vespa2");
    auto* front = scene().create("Roda", other);
    // The same wheel stands first and third, with a gap between. Three frames at 10 degrees give
    // 30; if the third element were turned too, the wheel would reach 60. The missing second one
    // must do no harm.
    auto* rider = other->addWired<game::vespa>([&](game::vespa& v) { v.roda = {front, nullptr, front}; });
    step(3);
    EXPECT_TRUE(rider->rodaBerputar);
    EXPECT_NEAR(front->localEulerAngles().x, 30, 1e-2) << "the third element is never turned";
}

} // namespace
