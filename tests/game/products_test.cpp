// Products, packs and shelves: looks by id, shelf tags, the sale at
// destruction and the registries of the world store.
#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "game/core/notifSystem.hpp"
#include "game/core/testfungsinotif.hpp"
#include "game/core/uangSystem.hpp"
#include "game/player/namaInfo.hpp"
#include "game/store/LabelById.hpp"
#include "game/store/Produk.hpp"
#include "game/store/Produk1.hpp"
#include "game/store/Rak.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/store/id_steps.hpp"
#include "game/store/item_names.hpp"
#include "game/town/core_objects.hpp"
#include "game/town/goods_templates.hpp"
#include "tests/support/test_world.hpp"

using namespace game;
using testing_support::TestWorld;

namespace {

// Runs the store's goods through real frames of a test scene and checks what is shown, what is
// paid and what is registered. The fixture holds the core objects and one template each for
// products and shelves. Tests copy a template under an id, change an id, tag or active flag, and
// call step() so that the per-frame work can react. Destruction is also completed by a step, so
// its results are read after one. Money and messages sit in the shared core objects, which is why
// the sale test resets them for every case.
struct ProductTest : TestWorld {
    CoreObjects core = buildCoreObjects(scene());
    eng::SceneObject* productTemplate = makeProductTemplate(scene());
    eng::SceneObject* shelfTemplate = makeShelfTemplate(scene());

    // The member initialisers above run before this body, so the first frame already finds the
    // core objects and both templates in the scene.
    ProductTest() { step(); }

    // Counts only entries equal to the sale text, so other notifications in the list do not
    // disturb the figure.
    size_t saleMessages() {
        auto& m = core.notifications->messages;
        return static_cast<size_t>(std::count(m.begin(), m.end(), notifText::produkTerjual));
    }
    /// The indices of the looks that are shown.
    static std::vector<int> shownLooks(const std::vector<eng::Ref<eng::SceneObject>>& looks) {
        std::vector<int> out;
        // Indices come out in ascending order, so callers can compare with a sorted list. Each
        // reference is followed without a check, so the looks must all be alive.
        for (size_t i = 0; i < looks.size(); ++i)
            if (looks[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
};

TEST_F(ProductTest, DestroyedProductPaysItsPriceOnlyWhileForSale) {
    struct Case { const char* id; const char* tag; float paid; size_t messages; };
    // The tag decides whether there is a sale, the id only what it pays: "26" and "013" have no
    // price and add 0 but still give one message, while "13" tagged "out" gives neither money nor
    // message.
    const Case cases[] = {
        {"13", "produk", 220, 1}, {"0", "produk", 15, 1},  {"19", "produk", 35, 1},
        {"26", "produk", 0, 1},   {"", "produk", 0, 1},    {"013", "produk", 0, 1},
        {"13", "out", 0, 0},      {"13", "produkOut", 0, 0},
    };
    for (const Case& c : cases) {
        // A balance other than zero shows that the price is added to it: the first case must end
        // at 100 + 220 = 320.
        core.money->uang = 100;
        core.notifications->messages.clear();
        Produk* p = copyOf<Produk>(*productTemplate, c.id);
        p->object()->tag = c.tag;
        scene().destroy(p->object());
        step();
        EXPECT_EQ(core.money->uang, 100 + c.paid) << c.id << " " << c.tag;
        EXPECT_EQ(saleMessages(), c.messages) << c.id << " " << c.tag;
    }
}

TEST_F(ProductTest, ShelfSurfaceContactTogglesForSale) {
    Produk* p = copyOf<Produk>(*productTemplate, "3");
    eng::SceneObject& product = *p->object();
    // The contact handlers are called directly, so only the tag of the other object matters here,
    // not its place or shape.
    eng::SceneObject& surface = *scene().create("Papan");
    surface.tag = "rakProduk";
    eng::SceneObject& floor = *scene().create("Lantai");
    floor.tag = "lantai";
    EXPECT_EQ(product.tag, "out") << "copies carry the template's tag";
    p->onContactBegin(surface);
    EXPECT_EQ(product.tag, "produk");
    p->onContactBegin(floor);
    // The end of a floor contact is the telling half: if the handler ignored the tag, the product
    // would go back to "out" while still on its shelf.
    p->onContactEnd(floor);
    EXPECT_EQ(product.tag, "produk") << "other contacts change nothing";
    p->onContactEnd(surface);
    EXPECT_EQ(product.tag, "out");
    p->onContactBegin(surface);
    EXPECT_EQ(product.tag, "produk");
}

TEST_F(ProductTest, ProductShowsOnlyTheLookOfAValidId) {
    // Ids 0 and 25 are the ends of the accepted range, -1 and 26 their first neighbours outside.
    // The long number does not fit a 32-bit int and must count as no look, not as an error.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"13", {13}}, {"0", {0}}, {"25", {25}}, {"", {}}, {"abc", {}}, {"26", {}}, {"-1", {}}, {"99999999999", {}},
    };
    for (auto& [id, shown] : cases) {
        Produk* p = copyOf<Produk>(*productTemplate, id);
        step();
        EXPECT_EQ(shownLooks(p->rakOBJ), shown) << "id '" << id << "'";
    }
}

// The look step runs every frame in effect: a new id, a look hidden by
// someone else or a look destroyed are all noticed on the next frame.
TEST_F(ProductTest, LookStepFollowsEveryChangeOnTheNextFrame) {
    Produk* p = copyOf<Produk>(*productTemplate, "3");
    Rak* r = copyOf<Rak>(*shelfTemplate, "2");
    step();
    step();
    p->name = "7";
    r->name = "4";
    step();
    EXPECT_EQ(shownLooks(p->rakOBJ), (std::vector<int>{3, 7})) << "looks are shown, never hidden";
    EXPECT_EQ(shownLooks(r->rakOBJ), (std::vector<int>{2, 4}));
    p->rakOBJ[7]->setActive(false);
    r->rakOBJ[4]->setActive(false);
    step();
    EXPECT_EQ(shownLooks(p->rakOBJ), (std::vector<int>{3, 7}));
    EXPECT_EQ(shownLooks(r->rakOBJ), (std::vector<int>{2, 4}));
    // Hidden while its product is hidden, it shows again once the product does.
    p->object()->setActive(false);
    step();
    // The look is hidden only after the product is, so the next frame runs with both off and the
    // look can return only once the product is active again.
    p->rakOBJ[7]->setActive(false);
    step();
    p->object()->setActive(true);
    step();
    EXPECT_TRUE(p->rakOBJ[7]->activeSelf());
    scene().destroy(p->rakOBJ[7].get());
    step();
    // The first frame completes the destruction; the second runs the look step while the id is
    // still "7" and its look is gone.
    step();
    EXPECT_FALSE(p->rakOBJ[7]) << "a destroyed look is passed over";
}

// The look and label steps of all products run from one list of the scene:
// each live product's steps run as the frame loop would run them (not while
// disabled or hidden), a destroyed one leaves the list, and a new one joins.
TEST_F(ProductTest, EveryLiveProductsStepsRunFromOneListAsTheFrameLoopWould) {
    std::vector<Produk*> products;
    for (const char* id : {"1", "2", "3", "4"}) products.push_back(copyOf<Produk>(*productTemplate, id));
    step();
    scene().destroy(products[1]->object());
    scene().destroy(products[3]->object());
    step();
    // Erased from the back: taking index 1 out first would move the last entry from 3 to 2. The
    // two pointers are dropped unread, as their products are gone. Ids 1 and 3 remain, and 5 is
    // added behind them.
    products.erase(products.begin() + 3);
    products.erase(products.begin() + 1);
    products.push_back(copyOf<Produk>(*productTemplate, "5"));
    step();
    EXPECT_EQ(scene().findAll<IdSteps>(true).size(), 1u) << "one list for the scene";
    for (Produk* p : products) p->name = "8";
    // Only the Produk component is switched off; its object stays active, so the label component
    // beside it goes on working.
    products[0]->enabled = false;
    step();
    EXPECT_EQ(shownLooks(products[0]->rakOBJ), (std::vector<int>{1})) << "a disabled product's step waits";
    EXPECT_EQ(shownLooks(products[1]->rakOBJ), (std::vector<int>{3, 8}));
    EXPECT_EQ(shownLooks(products[2]->rakOBJ), (std::vector<int>{5, 8})) << "a new product joins";
    EXPECT_EQ(products[2]->object()->get<namaInfo>()->namaObject, productName("8"));
    EXPECT_EQ(products[0]->object()->get<namaInfo>()->namaObject, productName("8")) << "its label is its own step";
    products[0]->enabled = true;
    // The id set while the component was off is picked up now, without being assigned again.
    step();
    EXPECT_EQ(shownLooks(products[0]->rakOBJ), (std::vector<int>{1, 8}));
}

TEST_F(ProductTest, NameLabelFollowsEveryIdChangeOnTheNextFrame) {
    Produk* p = copyOf<Produk>(*productTemplate, "3");
    Rak* r = copyOf<Rak>(*shelfTemplate, "2");
    auto* productLabel = p->object()->get<namaInfo>();
    auto* shelfLabel = r->object()->get<namaInfo>();
    ASSERT_TRUE(productLabel && shelfLabel);
    step();
    EXPECT_EQ(productLabel->namaObject, productName("3"));
    // Shelf labels count from one, so id "2" reads "Rak 3".
    EXPECT_EQ(shelfLabel->namaObject, "Rak 3");
    for (const char* id : {"7", "", "3"}) {
        p->name = id;
        r->name = id;
        step();
        EXPECT_EQ(productLabel->namaObject, productName(id)) << id;
        // The first character is tested before the conversion because std::stoi throws on an empty
        // string. Id "7" gives "Rak 8".
        EXPECT_EQ(shelfLabel->namaObject, *id ? "Rak " + std::to_string(std::stoi(id) + 1) : "Rak") << id;
    }
    // A copy of a live product labels itself from its own id.
    p->name = "10";
    auto* copy = scene().instantiate(*p->object(), {5, 0, 0}, eng::Quat(1, 0, 0, 0));
    // The source is renamed after the copy is made but before any frame runs, so a copy that read
    // its source's id would show the name of "7".
    p->name = "7";
    step();
    EXPECT_EQ(copy->get<namaInfo>()->namaObject, productName("10"));
    EXPECT_EQ(productLabel->namaObject, productName("7"));
}

// A label keeps the holder it found; one that found none looks again once
// the tree changed, so a holder added later labels it from the next frame.
TEST_F(ProductTest, ALabelFindsAHolderAddedAfterIt) {
    eng::SceneObject* thing = scene().create("Rak");
    auto* info = thing->add<namaInfo>();
    thing->add<LabelById>()->kind = LabelById::Kind::Shelf;
    step();
    EXPECT_EQ(info->namaObject, "Rak") << "no holder: no number";
    thing->add<Rak>()->name = "2";
    step();
    EXPECT_EQ(info->namaObject, "Rak 3");
    // The same holder gets a new id with nothing added to the tree, so the label has to read the
    // id afresh through the holder it kept.
    thing->get<Rak>()->name = "4";
    step();
    EXPECT_EQ(info->namaObject, "Rak 5");
}

TEST_F(ProductTest, ShelfShowsALookOnlyForExactIdsZeroToTen) {
    // The id is matched as text: "02" shows nothing although its number is 2. 10 is the last id
    // with a look.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"0", {0}}, {"10", {10}}, {"2", {2}}, {"11", {}}, {"02", {}}, {"", {}}, {"x", {}},
    };
    for (auto& [id, shown] : cases) {
        Rak* r = copyOf<Rak>(*shelfTemplate, id);
        step();
        EXPECT_EQ(shownLooks(r->rakOBJ), shown) << "id '" << id << "'";
    }
}

TEST_F(ProductTest, ShelfLooksCarryTheirSurfaces) {
    Rak* r = copyOf<Rak>(*shelfTemplate, "1");
    step();
    EXPECT_EQ(r->object()->tag, "rak");
    auto surfaces = scene().findWithTag("rakProduk");
    // An empty result would let the loop below pass without checking anything.
    ASSERT_FALSE(surfaces.empty());
    for (auto* s : surfaces) EXPECT_TRUE(s->isDescendantOf(r->rakOBJ[1].get())) << "only the shown look's surfaces";
}

TEST_F(ProductTest, RegistriesHoldExactlyTheLiveThings) {
    eng::SceneObject* packTemplate = makePackTemplate(scene());
    EXPECT_TRUE(SaveSystem::Ssave2().empty()) << "templates register nowhere";
    Produk* a = copyOf<Produk>(*productTemplate, "1");
    Produk* b = copyOf<Produk>(*productTemplate, "2");
    Produk* c = copyOf<Produk>(*productTemplate, "3");
    Produk1* pack = copyOf<Produk1>(*packTemplate, "0");
    Rak* shelf = copyOf<Rak>(*shelfTemplate, "0");

    // Turns a registry into plain addresses, so one comparison covers identity, count and order.
    // It is generic because the three registries hold different types.
    auto ptrs = [](auto& registry) {
        std::vector<const void*> out;
        for (auto& r : registry) out.push_back(r.get());
        return out;
    };
    EXPECT_EQ(ptrs(SaveSystem::Ssave2()), (std::vector<const void*>{a, b, c}));
    EXPECT_EQ(ptrs(SaveSystem::Ssave3()), (std::vector<const void*>{pack}));
    EXPECT_EQ(ptrs(SaveSystem::Ssave1()), (std::vector<const void*>{shelf}));

    scene().destroy(b->object());
    scene().destroy(pack->object());
    EXPECT_EQ(SaveSystem::Ssave2().size(), 3u) << "destruction waits for the end of the frame";
    step();
    // Only addresses are compared, so the destroyed product is never read. The survivors keep the
    // order in which they were made.
    EXPECT_EQ(ptrs(SaveSystem::Ssave2()), (std::vector<const void*>{a, c}));
    EXPECT_TRUE(SaveSystem::Ssave3().empty());

    restart();   // the registries outlive the scene, its things do not
    EXPECT_TRUE(SaveSystem::Ssave1().empty());
    EXPECT_TRUE(SaveSystem::Ssave2().empty());
}

} // namespace
