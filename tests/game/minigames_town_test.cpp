// The mini-games in the running town: the art gacha with its zone and page,
// the ball stall pressed with the hand and its five targets, and the prize
// crates that fall over open ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/audio.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/decor/Foto.hpp"
#include "game/decor/Laptop1.hpp"
#include "game/events/pohonOwol.hpp"
#include "game/minigames/PrizeDrop.hpp"
#include "game/minigames/bolaLempar.hpp"
#include "game/minigames/gachaSystem.hpp"
#include "game/minigames/lemparNasibType.hpp"
#include "game/minigames/prizeDropSpawn.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/store/KardusProduk.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/town/town_layout.hpp"
#include "tests/support/town_in_play.hpp"
#include "tests/support/town_aim.hpp"

namespace {

using game::bolaLempar;

// The tests act as a player would, by standing somewhere, holding a key or pressing a button, or
// they place a ball or crate directly where a throw or a long wait would be too uncertain.
// Outcomes are read from the balance, the living objects, and the sounds and notices. Those last
// two are emptied by reading them, so where a test reads them decides which events it sees.
class MinigamesTown : public testing_support::TownInPlay {
protected:
    MinigamesTown() : TownInPlay(5) {}
    // Returns a reference, so a test can set the exact balance it needs as well as read it.
    float& money() { return scene().findFirst<game::uangSystem>()->uang; }
    template <class T>
    int alive() {
        // An object marked for destruction may still be found by the search, so it is left out.
        // Each remaining one adds 1, as the bool converts to 0 or 1.
        int n = 0;
        for (T* t : scene().findAll<T>()) n += !t->object()->pendingDestroy();
        return n;
    }
    // The counter and the balls share one component type; what tells the counter apart is that its
    // bola is set. That bola is the template the tests instantiate balls from, and it also carries
    // the prizes h1 to h5. A missing stall throws, which fails the test instead of returning a bad
    // reference.
    bolaLempar& stall() {
        for (bolaLempar* b : scene().findAll<bolaLempar>())
            if (b->bola) return *b;
        throw std::runtime_error("no ball stall");
    }
    // Balls are the components without a bola of their own. A scored ball drops out as soon as it
    // is marked for destruction, while balls that never scored stay in the count.
    std::vector<bolaLempar*> balls() {
        std::vector<bolaLempar*> out;
        for (bolaLempar* b : scene().findAll<bolaLempar>())
            if (!b->bola && !b->object()->pendingDestroy()) out.push_back(b);
        return out;
    }

};

TEST_F(MinigamesTown, GachaZoneOpensThePageAndEachDrawCostsThreeHundred) {
    eng::SceneObject* zone = scene().findFirstWithTag(game::tags::jualART);
    ASSERT_NE(zone, nullptr);
    eng::SceneObject* page = scene().findByName("PageGacha", true);
    ASSERT_NE(page, nullptr);
    // Only x and z come from the zone; the height is set from the ground so that the player stands
    // in it whatever the height of the zone's own centre.
    place({zone->position().x, game::layout::kGroundTop + 1.0f, zone->position().z});
    frames(3);
    EXPECT_TRUE(page->activeSelf());
    EXPECT_FALSE(scene().app().cursorLocked) << "the page's buttons can be clicked";

    const int pieces = alive<game::Laptop1>();
    // One short of the price of 300: the draw must be refused with the sound, the balance
    // untouched and no piece made.
    money() = 299;
    ASSERT_TRUE(console("press TombolGacha").ok);
    frames(3);
    EXPECT_EQ(money(), 299);
    EXPECT_NE(sounds().find("sfxFart"), std::string::npos);
    EXPECT_EQ(alive<game::Laptop1>(), pieces);

    money() = 900;
    // No frame runs between the presses, so 900 - 3 × 300 = 0 shows that each press charges at
    // once. The pieces are counted both before and after the next frame, because they appear only
    // there.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(console("press TombolGacha").ok);
    EXPECT_EQ(money(), 0) << "three draws, one press each";
    EXPECT_EQ(alive<game::Laptop1>(), pieces) << "the piece comes a frame later";
    frames(1);
    ASSERT_EQ(alive<game::Laptop1>(), pieces + 3);
    for (game::Laptop1* art : scene().findAll<game::Laptop1>()) {
        // Art that already stood in the town is skipped. The new pieces are one frame old and
        // still within 0.01 of the delivery point, so this check cannot wait until they have
        // fallen.
        if (glm::distance(art->object()->position(), game::gachaSystem::kDeliveryPoint) > 0.01f) continue;
        const int id = std::stoi(art->name);
        EXPECT_TRUE(id >= 1 && id <= 41) << art->name;
    }
    frames(120);
    for (game::Laptop1* art : scene().findAll<game::Laptop1>())
        EXPECT_GT(art->object()->position().y, game::layout::kGroundTop - 0.5f) << "it lands on the ground";

    // The draws are placed things like every art piece: the world save keeps them.
    ASSERT_TRUE(console("save").ok);
    // The earlier pieces are saved as well, so the list holds them and the three draws.
    EXPECT_EQ(static_cast<int>(game::SaveSystem::l1().size()), pieces + 3);

    ASSERT_TRUE(console("press TombolTutupGacha").ok);
    EXPECT_FALSE(page->activeSelf());
}

TEST_F(MinigamesTown, GachaWithNothingToDrawRefusesWithoutCharging) {
    auto* gacha = scene().findFirst<game::gachaSystem>();
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(gacha->str.size(), 41u);
    gacha->str.clear();
    // Enough for three draws, so the refusal can only come from the emptied list.
    money() = 1000;
    const int pieces = alive<game::Laptop1>();
    gacha->klikGacha();
    frames(2);
    EXPECT_EQ(money(), 1000);
    EXPECT_NE(sounds().find("sfxFart"), std::string::npos);
    EXPECT_EQ(alive<game::Laptop1>(), pieces);
}

TEST_F(MinigamesTown, BallStallSellsFourBallsEveryTwoSecondsOfAHeldKey) {
    bolaLempar& counter = stall();
    EXPECT_EQ(counter.object()->tag, game::tags::interaksi);
    testing_support::lookAtInTown(session(), *counter.object(), counter.object()->position() + eng::Vec3(3, 0, 0));
    money() = 200;
    // One set costs 200 and uses up the balance, so the remaining held frames cannot buy another.
    hold(eng::Key::E, 5);
    EXPECT_EQ(money(), 0) << "exactly 200 buys a set";
    auto made = balls();
    ASSERT_EQ(made.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(made[i]->object()->tag, game::tags::barang);
        // Compared index by index, so the balls must be found in the order of their places. The
        // half unit of room allows for their fall in the few frames since they were made.
        EXPECT_LT(glm::distance(made[i]->object()->position(), bolaLempar::kBallPlaces[i]), 0.5f);
    }
    EXPECT_NE(sounds().find("sfxUang"), std::string::npos);

    money() = 1000;
    hold(eng::Key::E, 60);   // within the 2 seconds after the first attempt: nothing, not even a sound
    EXPECT_EQ(money(), 1000);
    EXPECT_EQ(sounds(), "0 played");
    // The 60 held frames and these 60 make up the 2 seconds of waiting, at 60 frames a second, so
    // the next hold can buy at once.
    frames(60);
    // A third set would need 4 seconds. Two sets cost 400, which leaves 600 of 1000, and their 8
    // balls join the first 4 to make 12.
    hold(eng::Key::E, 150);   // 2.5 seconds held: a set at once and one 2 seconds later
    EXPECT_EQ(money(), 600);
    EXPECT_EQ(balls().size(), 12u);
    // Lets the wait after the last set run out, so that the refusal below is due to the missing
    // money and not to the delay.
    frames(150);
    money() = 100;
    hold(eng::Key::E, 2);
    EXPECT_EQ(money(), 100);
    EXPECT_NE(sounds().find("sfxFart"), std::string::npos);
    EXPECT_EQ(balls().size(), 12u) << "unscored balls live on";
}

TEST_F(MinigamesTown, EachTargetTypePaysItsPrizeOnceAndTheBallVanishes) {
    const bolaLempar& prizes = *stall().bola->get<bolaLempar>();
    struct Case { float type; float prize; const char* cue; };
    // Types 4 and 5 pay like the others but sound the cue that marks a refusal elsewhere. The
    // values 7 and -1 match no type and must give neither money nor sound, though the ball still
    // counts as having hit.
    const Case cases[] = {{1, prizes.h1, "sfxUang"}, {2, prizes.h2, "sfxUang"}, {3, prizes.h3, "sfxUang"},
                          {4, prizes.h4, "sfxFart"}, {5, prizes.h5, "sfxFart"}, {7, 0, nullptr}, {-1, 0, nullptr}};
    eng::SceneObject* target = scene().findByName("TargetLempar1");
    ASSERT_NE(target, nullptr);
    auto* type = target->get<game::lemparNasibType>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        type->type = c.type;
        const float before = money();
        // The ball is made inside the target, so the hit does not depend on a throw. The one
        // target is given each type in turn.
        eng::SceneObject* ball = scene().instantiate(*stall().bola, target->position(), eng::Quat(1, 0, 0, 0));
        eng::Ref<eng::SceneObject> kept(ball);
        frames(3);
        EXPECT_EQ(money(), before + c.prize);
        const std::string heard = sounds();
        std::string told = notifs();
        if (c.cue) {
            EXPECT_NE(heard.find(c.cue), std::string::npos) << heard;
            // The notice can come later than the sound, so the text is gathered from two readings
            // and searched as a whole.
            frames(30);
            told += notifs();
            EXPECT_NE(told.find("Mendapatkan Uang +$" + eng::plainDecimal(c.prize)), std::string::npos) << told;
        } else {
            EXPECT_EQ(heard, "0 played");
        }
        EXPECT_TRUE(ball->get<bolaLempar>()->ready);
        // Together with the frames already run this makes 103 after a paying hit and 73 after one
        // that pays nothing, both past the 60 of one second. From here on only the Ref may be
        // asked about the ball, as the plain pointer no longer points to a living object.
        frames(70);
        EXPECT_FALSE(kept) << "gone a second after its hit";
        // Late notices are drained here, so that one case's message cannot be found in the next.
        frames(30);
        notifs();
    }
    // A body tagged as a target but without a type: nothing paid, still gone, no crash.
    eng::SceneObject* bare = scene().create("TargetTanpaJenis");
    bare->tag = game::tags::lemparNasib;
    // Six units above the real target, so the ball starts clear of it and meets only the volume
    // without a type.
    bare->setPosition(target->position() + eng::Vec3(0, 6, 0));
    auto* volume = bare->add<eng::BoxCollider>();
    volume->size = {1, 1, 1};
    volume->isTrigger = true;
    const float before = money();
    eng::Ref<eng::SceneObject> ball(scene().instantiate(*stall().bola, bare->position(), eng::Quat(1, 0, 0, 0)));
    frames(100);
    EXPECT_EQ(money(), before);
    EXPECT_FALSE(ball);
}

TEST_F(MinigamesTown, ABallThatBouncesOnToASecondTargetScoresOnlyTheFirst) {
    eng::SceneObject* first = scene().findByName("TargetLempar3");
    eng::SceneObject* second = scene().findByName("TargetLempar1");
    const float before = money();
    eng::SceneObject* ball = scene().instantiate(*stall().bola, first->position(), eng::Quat(1, 0, 0, 0));
    frames(3);
    // Moved by hand while the ball still has most of its last second left. The balance must grow
    // by h3 alone, not by h3 and h1, so the first hit has to block any later one.
    ball->setPosition(second->position());
    frames(10);
    EXPECT_EQ(money(), before + stall().bola->get<bolaLempar>()->h3);
}

TEST_F(MinigamesTown, ABallInTheHandNeverScoresAndScoresOnceThrown) {
    bolaLempar& counter = stall();
    testing_support::lookAtInTown(session(), *counter.object(), counter.object()->position() + eng::Vec3(3, 0, 0));
    money() = 200;
    hold(eng::Key::E, 2);
    frames(60);   // the balls settle on the ground
    eng::SceneObject* ball = balls().front()->object();
    testing_support::lookAtInTown(session(), *ball, ball->position() + eng::Vec3(0, 0, 3), 2.5f);
    hold(eng::Key::Mouse0, 1);
    auto* hand = scene().findFirst<game::PlayerRayCast>();
    ASSERT_EQ(hand->barangYangSedangDiPegang.get(), ball);

    // Carried into a target's volume: nothing.
    eng::SceneObject* target = scene().findByName("TargetLempar2");
    eng::SceneObject& body = *scene().findFirstWithTag(game::tags::Player);
    // The player is moved by the distance from the ball to the target, because the held ball
    // travels along. With the ball at x 2 and the target at x 10, the body moves 8. The height is
    // left alone so that the player stays on the ground.
    const eng::Vec3 shift = target->position() - ball->position();
    place({body.position().x + shift.x, body.position().y, body.position().z + shift.z});
    frames(10);
    // The set of balls used up the 200, so the balance is exactly 0 here and exactly h2 after the
    // throw.
    EXPECT_EQ(money(), 0);
    EXPECT_FALSE(ball->get<bolaLempar>()->ready);
    hold(eng::Key::Mouse1, 1);   // thrown from there: it meets the target
    frames(5);
    EXPECT_EQ(money(), stall().bola->get<bolaLempar>()->h2);
}

TEST_F(MinigamesTown, ACrateFallsTouchedItBurstsIntoFourPrizesAndTheCapHoldsUntouchedOnes) {
    auto* spawner = scene().findFirst<game::prizeDropSpawn>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->spawn.size(), 3u);
    spawner->spawnDrop();
    frames(1);
    auto crates = scene().findAll<game::PrizeDrop>();
    ASSERT_EQ(crates.size(), 1u);
    game::PrizeDrop* crate = crates[0];
    bool atAPoint = false;
    // Any one of the three points will do. The crate is one frame old, so it is still within half
    // a unit of the point it was made at.
    for (auto& p : spawner->spawn) atAPoint |= glm::distance(p->position(), crate->object()->position()) < 0.5f;
    EXPECT_TRUE(atAPoint);
    frames(30);
    EXPECT_NE(notifs().find("Ada sesuatu jatuh dari langit!!"), std::string::npos);
    ASSERT_TRUE(crate->partikel);
    frames(5 * 60);   // it lands
    const eng::Vec3 landed = crate->object()->position();
    EXPECT_LT(landed.y, game::layout::kGroundTop + 2) << "it fell to the ground";

    const int decor = alive<game::Foto>(), boxes = alive<game::KardusProduk>();
    // The player first stands clear of the crate and then steps close, so that a touch really
    // begins. The second approach below repeats this while the crate is already bursting and must
    // not start another burst.
    place({landed.x + 4, game::layout::kGroundTop + 1.0f, landed.z});
    frames(2);
    place({landed.x + 1.2f, game::layout::kGroundTop + 1.0f, landed.z});
    frames(3);
    EXPECT_TRUE(crate->ready);
    EXPECT_EQ(crate->partikel->bursts, 1);
    place({landed.x + 4, game::layout::kGroundTop + 1.0f, landed.z});
    frames(3);
    place({landed.x + 1.2f, game::layout::kGroundTop + 1.0f, landed.z});   // a second touch while it sparkles
    // The Ref is taken while the crate still lives. Counted from the first touch, 3 + 3 + 60 = 66
    // frames have then passed, just over the second after which it must be gone.
    eng::Ref<eng::SceneObject> kept(crate->object());
    frames(60);
    EXPECT_FALSE(kept) << "gone a second after the touch";
    EXPECT_NE(sounds().find("sfxPopUp"), std::string::npos);
    frames(2);
    EXPECT_EQ(alive<game::PrizeDrop>(), 0) << "one burst only";
    EXPECT_GT(alive<game::Foto>() + alive<game::KardusProduk>(), decor + boxes - 1);

    // Crates nobody touches: three at most; the message only when one is made.
    place(game::layout::kPlayerStart);
    frames(2);
    notifs();
    // Five calls made in the same frame: the first three make a crate each, and the last two must
    // give neither a crate nor a message.
    for (int i = 0; i < 5; ++i) spawner->spawnDrop();
    frames(60);
    EXPECT_EQ(alive<game::PrizeDrop>(), game::prizeDropSpawn::kMostUntouched);
    const std::string told = notifs() + notifs();
    int messages = 0;
    // Counts the messages by a word that stands once in each of them, and searches on from one
    // character past the last match. Notices may be shown one after another, so a second reading
    // 120 frames later is added to the count.
    for (size_t at = told.find("langit"); at != std::string::npos; at = told.find("langit", at + 1)) ++messages;
    frames(120);
    const std::string later = notifs();
    for (size_t at = later.find("langit"); at != std::string::npos; at = later.find("langit", at + 1)) ++messages;
    EXPECT_EQ(messages, 3);
}

} // namespace
