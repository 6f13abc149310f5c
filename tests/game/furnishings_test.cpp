// Budget PC goods, art pieces and gaming PCs: looks by id, the budget PC
// goods' shelf sale and their registries.
#include <gtest/gtest.h>

#include <set>

#include "engine/scene.hpp"
#include "game/core/notifSystem.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/Fish.hpp"
#include "game/decor/Foto.hpp"
#include "game/decor/Laptop1.hpp"
#include "game/decor/PcSultan.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/town/core_objects.hpp"
#include "game/town/goods_templates.hpp"
#include "tests/support/test_world.hpp"

using namespace game;
using testing_support::TestWorld;

namespace {

// These tests copy a goods template into the scene, give the copy an id, step the world so that
// the component reacts, and compare the material or the active parts with the component's own
// tables. The fixture builds the core objects, whose money and notifications the shelf tests read,
// and steps once before a test body runs. Shelf contact is driven by calling the contact handlers
// directly. A payout shows up only after the piece is destroyed and the world stepped.
struct FurnishingTest : TestWorld {
    CoreObjects core = buildCoreObjects(scene());
    FurnishingTest() { step(); }

};

TEST_F(FurnishingTest, BudgetPcShowsTheMaterialOfIdsOneToTen) {
    eng::SceneObject* tmpl = makeBudgetPcTemplate(scene());
    // Ids count from one and the table from zero, so "7" expects produk[6]. An entry of -1 means
    // the piece must keep the material it came with.
    const std::pair<const char*, int> cases[] = {{"7", 6}, {"1", 0}, {"10", 9}, {"11", -1}, {"", -1}, {"0", -1}};
    for (auto& [id, entry] : cases) {
        Fish* f = copyOf<Fish>(*tmpl, id);
        // Read before the step that applies the look; read afterwards, the -1 cases would compare
        // the material with itself.
        auto own = f->mesh->material;
        step();
        EXPECT_EQ(f->mesh->material, entry < 0 ? own : f->produk[static_cast<size_t>(entry)]) << "id '" << id << "'";
    }
}

TEST_F(FurnishingTest, BudgetPcSoldFromShelfPaysTwentyToTwentyNine) {
    eng::SceneObject* tmpl = makeBudgetPcTemplate(scene());
    eng::SceneObject& surface = *scene().create("Papan");
    surface.tag = "rakProduk";
    std::set<float> prices;
    for (int i = 0; i < 60; ++i) {
        Fish* f = copyOf<Fish>(*tmpl, "3");
        f->onContactBegin(surface);
        ASSERT_EQ(f->object()->tag, "produk");
        // Money piles up over the sixty sales, so each price is the difference around one
        // destruction and step.
        const float before = core.money->uang;
        scene().destroy(f->object());
        step();
        prices.insert(core.money->uang - before);
    }
    // The set is ordered and drops duplicates: its ends are the lowest and highest price, its size
    // the number of different ones.
    EXPECT_GE(*prices.begin(), 20);
    EXPECT_LE(*prices.rbegin(), 29);
    EXPECT_GE(prices.size(), 8u) << "the price is drawn anew for each sale";
    // A message may still be queued or already shown by now, so both counts are added.
    EXPECT_EQ(core.notifications->messages.size() + core.notifications->takeShown().size(), 60u);
}

TEST_F(FurnishingTest, BudgetPcTakenOffTheShelfPaysNothing) {
    Fish* f = copyOf<Fish>(*makeBudgetPcTemplate(scene()), "3");
    eng::SceneObject& surface = *scene().create("Papan");
    surface.tag = "rakProduk";
    f->onContactBegin(surface);
    // Leaving the shelf changes the tag to "out", and the destruction below then pays nothing.
    f->onContactEnd(surface);
    EXPECT_EQ(f->object()->tag, "out");
    scene().destroy(f->object());
    step();
    EXPECT_EQ(core.money->uang, 0);
    EXPECT_TRUE(core.notifications->messages.empty());
    EXPECT_TRUE(SaveSystem::fishes().empty());
}

TEST_F(FurnishingTest, ArtPieceShowsIdsOneToFortyOneAndKeepsItsOwnForOthers) {
    eng::SceneObject* tmpl = makeArtPieceTemplate(scene());
    Laptop1* zero = copyOf<Laptop1>(*tmpl, "0");
    Laptop1* last = copyOf<Laptop1>(*tmpl, "41");
    auto own = zero->mesh->material;
    step();
    EXPECT_EQ(zero->mesh->material, own);
    // The last id, 41, maps to jenis[40].
    EXPECT_EQ(last->mesh->material, last->jenis[40]);
    EXPECT_EQ(SaveSystem::l1().size(), 2u);
}

TEST_F(FurnishingTest, GamingPcSwitchesItsPartsByIdAndIgnoresUnknownIds) {
    PcSultan* pc = copyOf<PcSultan>(*makeGamingPcTemplate(scene()), "");
    struct Case { std::string id; size_t material; bool part1, part2; };
    const Case cases[] = {
        {"1", 1, true, false}, {"2", 2, false, true}, {"3", 3, false, false},
        {"6", 3, false, false}, {"5", 5, false, false},   // "6" has no look: nothing changes
    };
    // One PC is renamed through the cases, so their order matters: "6" expects what "3" left
    // behind. Here the id is the index itself, without a shift.
    for (const Case& c : cases) {
        pc->name = c.id;
        step();
        EXPECT_EQ(pc->mesh->material, pc->mat[c.material]) << c.id;
        EXPECT_EQ(pc->elemen[1]->activeSelf(), c.part1) << c.id;
        EXPECT_EQ(pc->elemen[2]->activeSelf(), c.part2) << c.id;
    }
    EXPECT_EQ(SaveSystem::PcS().size(), 1u);
}

TEST_F(FurnishingTest, DecorationShowsTheLookOfItsIdNeverHidesOneAndIsRegisteredWhileItLives) {
    eng::SceneObject* tmpl = makeDecorTemplate(scene());
    EXPECT_EQ(tmpl->tag, "dekor");
    Foto* piece = copyOf<Foto>(*tmpl, "14");
    // Must hold before objectDekor[14] and [2] are read below.
    ASSERT_EQ(piece->objectDekor.size(), static_cast<size_t>(Foto::kLooks));
    step();
    EXPECT_TRUE(piece->objectDekor[14]->activeSelf());
    piece->name = "2";
    step();
    EXPECT_TRUE(piece->objectDekor[2]->activeSelf());
    EXPECT_TRUE(piece->objectDekor[14]->activeSelf()) << "a look once shown stays";
    piece->name = "15";   // no such look: nothing changes, nothing breaks
    step();
    // Two renames later there is still one entry, which goes when the piece is destroyed.
    EXPECT_EQ(SaveSystem::DFoto().size(), 1u);
    scene().destroy(piece->object());
    step();
    EXPECT_TRUE(SaveSystem::DFoto().empty());
}

} // namespace
