// Decoration sellers: the counters' two-second dead time and their delivery
// points, the shop's six buttons, and wall pieces holding fast to walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/operations.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/core/uangSystem.hpp"
#include "engine/render.hpp"
#include "engine/text.hpp"
#include "game/decor/DekorTembok.hpp"
#include "game/decor/Foto.hpp"
#include "game/decor/jualDekor.hpp"
#include "game/decor/systemJualanDekorasi.hpp"
#include "game/town/core_objects.hpp"
#include "game/town/goods_templates.hpp"
#include "tests/support/test_world.hpp"

using namespace game;
using testing_support::TestWorld;

namespace {

// Tests how decorations are sold and how the sold pieces behave. Counters and the shop both take
// the price from the one money object, then copy the shared template with the sold id as its name.
// A counter then goes dead for two seconds, while the shop sells again at once. Further tests drop
// pieces beside walls to see which ones hold, and compare the models in the template. Since money,
// sounds and live pieces carry on through a test, each check sets the money afresh and counts
// pieces from a baseline.
struct DecorSellersTest : TestWorld {
    CoreObjects core = buildCoreObjects(scene());
    eng::SceneObject* decor = makeDecorTemplate(scene());

    DecorSellersTest() { step(); }

    jualDekor* counter(const std::string& id, float price, float toko) {
        auto* c = spawn<jualDekor>("Counter");
        c->dekor = decor;
        c->typeDekor = id;
        c->harga = price;
        c->toko = toko;
        return c;
    }
    /// The live pieces (not the template), in the order they were made.
    std::vector<Foto*> pieces() { return scene().findAll<Foto>(); }
    float& money() { return core.money->uang; }
};

TEST_F(DecorSellersTest, ACounterIsDeadAndSilentForTwoSecondsAfterEveryAttemptPaidOrRefused) {
    jualDekor* c = counter("7", 40, 0);
    money() = 40;   // exactly the price buys
    c->beliDekor();
    // Reading sounds() also empties it, so each check sees just what was played since the one
    // before.
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxUang"});
    EXPECT_EQ(money(), 0);
    ASSERT_EQ(pieces().size(), 1u);

    // Held on every frame: nothing at all until both one-second stages have run.
    money() = 1000;
    // One hundred steps make the two seconds, so after 99 the counter must still be dead. Pressing
    // on every frame also shows that ignored presses do not prolong the wait.
    for (int f = 0; f < 99; ++f) {
        c->beliDekor();
        step();
    }
    EXPECT_TRUE(c->cd);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(money(), 1000);
    EXPECT_EQ(pieces().size(), 1u);
    step();
    EXPECT_FALSE(c->cd) << "2 seconds after the attempt";
    c->beliDekor();
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxUang"});
    EXPECT_EQ(money(), 960);

    // A refusal starts the same dead time.
    runSeconds(2);
    // Half a unit below the price of 40 is refused, with a sound of its own.
    money() = 39.5f;
    c->beliDekor();
    EXPECT_EQ(sounds(), std::vector<std::string>{"sfxShockedKaget"});
    // With plenty of money again, the silence below can only come from the dead time, not from a
    // second refusal.
    money() = 1000;
    runSeconds(1.5);
    c->beliDekor();
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(money(), 1000);
    // The 1.5 seconds above and this 0.5 add up to the full two, after which the sale takes 40
    // from 1000.
    runSeconds(0.5);
    c->beliDekor();
    EXPECT_EQ(money(), 960);
}

TEST_F(DecorSellersTest, TheDeliveryPointFollowsTokoAndAnyOtherValueTakesTheMoneyAndMakesNothing) {
    struct Case { const char* id; float toko; int point; };   // point -1: no piece
    // The value must match 0 or 1 exactly: 0.5 is not rounded to either point. The money goes from
    // 100 to 70 in every case, including those that deliver nothing.
    const Case cases[] = {{"3", 0, 0}, {"12", 1, 1}, {"9", 2, -1}, {"4", -1, -1}, {"5", 0.5f, -1}};
    for (const Case& k : cases) {
        // A new counter for each case keeps the dead time of the last sale out of this one.
        jualDekor* c = counter(k.id, 30, k.toko);
        money() = 100;
        const size_t before = pieces().size();
        c->beliDekor();
        EXPECT_EQ(money(), 70) << k.toko;
        EXPECT_EQ(sounds(), std::vector<std::string>{"sfxUang"}) << k.toko;
        EXPECT_EQ(decor->get<Foto>()->name, k.id) << "the template keeps the last id sold";
        auto now = pieces();
        if (k.point < 0) {
            EXPECT_EQ(now.size(), before) << k.toko;
            continue;
        }
        ASSERT_EQ(now.size(), before + 1) << k.toko;
        // Pieces are listed in the order they were made, so the last one is the piece just bought.
        EXPECT_EQ(now.back()->name, k.id);
        EXPECT_EQ(now.back()->object()->position(), jualDekor::kDeliveryPoints[static_cast<size_t>(k.point)]);
        EXPECT_EQ(now.back()->object()->eulerAngles(), eng::Vec3(0));
    }
}

TEST_F(DecorSellersTest, EveryShopButtonSellsItsPieceAtItsPriceAsOftenAsPressed) {
    auto* shop = spawn<systemJualanDekorasi>("Shop");
    shop->dekor = decor;
    shop->hargaDekor = {10, 20, 30, 40, 50, 60};
    // By the names the page's buttons use.
    const char* presses[] = {"BeliBungaSuket", "BeliBungaJari", "BeliBungaPipi",
                             "BeliBungaJariEmas", "BeliSingaBatu", "BeliSingaEmas"};
    // A failed ASSERT leaves only this lambda, not the test, so the checks after a press still
    // run.
    auto press = [&](int i) { ASSERT_TRUE(eng::OperationRegistry::call(*shop, presses[i])); };
    for (int i = 0; i < 6; ++i) {
        const float price = shop->hargaDekor[static_cast<size_t>(i)];
        money() = 2 * price;   // two in a row, the second exactly with the rest
        const size_t before = pieces().size();
        press(i);
        // No step comes between the two presses, so any dead time in the shop would make this one
        // fail.
        press(i);
        EXPECT_EQ(money(), 0);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"sfxUang", "sfxUang"}));
        auto now = pieces();
        ASSERT_EQ(now.size(), before + 2);
        for (size_t k = before; k < now.size(); ++k) {
            // Ids start at 1 while the price list starts at 0: the first button sells "1" at
            // hargaDekor[0].
            EXPECT_EQ(now[k]->name, std::to_string(i + 1));
            EXPECT_EQ(now[k]->object()->position(), systemJualanDekorasi::kDelivery);
        }
        // For the first button this is 9.5 against a price of 10: the press is refused and the
        // money stays untouched.
        money() = price - 0.5f;
        press(i);
        EXPECT_EQ(sounds(), std::vector<std::string>{"sfxFart"});
        EXPECT_EQ(money(), price - 0.5f);
        EXPECT_EQ(pieces().size(), before + 2);
    }
}

TEST_F(DecorSellersTest, AWallPieceHoldsFastOnAWallAndFallsWhenItLeavesIt) {
    // Both boxes are 0.2 thick, so their near faces lie at x 0.1 and 10.1, and the pieces at 0.3
    // and 10.3 have the same gap. Only the tag tells the two walls apart.
    box("Tembok", {0, 2, 0}, {0.2f, 4, 4}, "tembok");
    box("Pagar", {10, 2, 0}, {0.2f, 4, 4}, "Untagged");
    auto drop = [&](const char* id, eng::Vec3 at) {
        eng::SceneObject* piece = scene().instantiate(*decor, at, eng::Quat(1, 0, 0, 0));
        // The id is set before the next step, so the piece never runs a frame under the id left in
        // the template.
        piece->get<Foto>()->name = id;
        return piece;
    };
    eng::SceneObject* clock = drop("11", {0.3f, 2, 0});      // against the wall
    eng::SceneObject* lion = drop("5", {0.3f, 2, 1.2f});      // the same place, a floor piece
    eng::SceneObject* fenced = drop("12", {10.3f, 2, 0});     // a wall piece by an untagged wall
    runSeconds(0.5);
    // A held piece is kinematic, which takes it out of gravity's reach. The lion and the fenced
    // piece must stay dynamic and drop.
    EXPECT_TRUE(clock->get<eng::RigidBody>()->isKinematic);
    EXPECT_NEAR(clock->position().y, 2, 0.05f) << "it hangs where it touched the wall";
    EXPECT_FALSE(lion->get<eng::RigidBody>()->isKinematic);
    EXPECT_LT(lion->position().y, 1);
    EXPECT_FALSE(fenced->get<eng::RigidBody>()->isKinematic);

    // Moving the piece away by hand must undo the hold by itself, otherwise it would stay hanging
    // in the air.
    clock->setPosition({3, 2, 0});   // taken off the wall
    runSeconds(0.5);
    EXPECT_FALSE(clock->get<eng::RigidBody>()->isKinematic);
    EXPECT_LT(clock->position().y, 1.5f);
}

TEST_F(DecorSellersTest, EveryDecorationIdHasAModelOfItsOwnAndOnlyWallPiecesHoldToWalls) {
    const auto& looks = decor->get<Foto>()->objectDekor;
    ASSERT_EQ(looks.size(), static_cast<size_t>(Foto::kLooks));
    std::vector<std::string> signatures;
    for (size_t id = 0; id < looks.size(); ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(looks[id]);
        EXPECT_FALSE(looks[id]->activeSelf()) << "hidden in the template";
        std::vector<eng::MeshRenderer*> parts;
        // The parts are gathered although their model is hidden, so nothing has to be switched on
        // first.
        looks[id]->getAllInChildren(parts);
        EXPECT_GE(parts.size(), 4u) << "a model of several parts, not a block";
        // The signature joins shape, mesh or primitive, width, height, vertical place, red and
        // green for each part. Depth and blue are left out, so models differing only in those
        // count as alike.
        std::string sig;
        for (auto* m : parts) {
            const eng::Vec3 at = m->object()->localPosition();
            sig += std::to_string(static_cast<int>(m->shape)) + (m->mesh ? "m" : "p") +
                   eng::plainDecimal(m->size.x) + "," + eng::plainDecimal(m->size.y) + "," + eng::plainDecimal(at.y) +
                   "," + eng::plainDecimal(m->material->color.r) + eng::plainDecimal(m->material->color.g) + ";";
        }
        // The count runs before the signature is added, so a model is compared with the earlier
        // ones and never with itself.
        EXPECT_EQ(std::count(signatures.begin(), signatures.end(), sig), 0) << "two ids look alike";
        signatures.push_back(sig);
        const bool wall = id == 11 || id == 12;
        EXPECT_EQ(looks[id]->get<DekorTembok>() != nullptr, wall);
        if (wall) {
            EXPECT_EQ(looks[id]->layer, scene().layerByName("Ignore Raycast")) << "the hand's rays pass its volume";
        }
    }
}

} // namespace
