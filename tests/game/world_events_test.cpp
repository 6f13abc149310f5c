// The portals, the hell ground under the town and the developer room's
// doors, in the running town.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "game/core/blinkSystem.hpp"
#include "game/core/tags.hpp"
#include "game/events/TanahNeraka.hpp"
#include "game/events/TeleportPortal.hpp"
#include "game/events/tpKeDevRoom.hpp"
#include "game/minigames/bolaLempar.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/store/Produk.hpp"
#include "game/store/SaveSystem.hpp"
#include "game/town/town_layout.hpp"
#include "tests/support/town_in_play.hpp"
#include "tests/support/town_aim.hpp"

namespace {

const eng::Vec3 kHell = game::layout::kHellPoint;

class WorldEventsTown : public testing_support::TownInPlay {
protected:
    WorldEventsTown() : TownInPlay(9) {}
    std::string text(const std::string& line) { return console(line).text; }
    eng::SceneObject& body() { return *scene().findFirstWithTag(game::tags::Player); }
    /// Just sent to the hell point: over it, and still high up as it falls from there.
    static bool atHell(const eng::SceneObject& o) {
        const eng::Vec3 p = o.position();
        return std::hypot(p.x - kHell.x, p.z - kHell.z) < 0.3f && p.y > kHell.y - 5 && p.y <= kHell.y + 0.01f;
    }
    /// A product of the town's own template with a tag, at a place.
    eng::SceneObject* product(const std::string& tag, eng::Vec3 at) {
        auto* store = scene().findFirst<game::SaveSystem>();
        eng::SceneObject* p = scene().instantiate(*store->save2, at, eng::Quat(1, 0, 0, 0));
        p->tag = tag;
        return p;
    }
    int flashes() {
        auto* feed = scene().findFirst<game::blinkSystem>();
        return static_cast<int>(feed->takeShown().size() + feed->messages.size());
    }

};

TEST_F(WorldEventsTown, PortalsMoveLooseShelvedAndDecorThingsAFrameLaterAndNothingElse) {
    auto portals = scene().findAll<game::TeleportPortal>();
    ASSERT_EQ(portals.size(), 2u);
    eng::SceneObject* portal = portals[0]->object();
    EXPECT_GT(glm::distance(portal->position(), kHell), 10.0f) << "away from where it sends things";
    struct Case { const char* tag; bool moved; };
    const Case cases[] = {{game::tags::out, true},        {game::tags::produk, true},   {game::tags::dekor, true},
                          {game::tags::produkOut, false}, {game::tags::dekorOut, false}, {game::tags::barang, false},
                          {game::tags::Player, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const int bursts = portals[0]->DUAR->bursts;
        eng::SceneObject* thing = product(c.tag, portal->position());
        frames(1);
        EXPECT_FALSE(atHell(*thing)) << "not in the frame it fell in";
        frames(4);
        EXPECT_EQ(atHell(*thing), c.moved);
        EXPECT_EQ(portals[0]->DUAR->bursts, bursts + (c.moved ? 1 : 0));
        EXPECT_EQ(text("sounds").find("sfxWhoost") != std::string::npos, c.moved);
        // What fell through comes back in again: moved again.
        if (c.moved) {
            frames(4);   // out of the portal first
            thing->setPosition(portal->position() + eng::Vec3(0, 0.3f, 0));
            frames(5);
            EXPECT_TRUE(atHell(*thing));
        }
        scene().destroy(thing);
        frames(1);
        text("sounds");
    }
    // A thing destroyed before its move comes is skipped.
    eng::SceneObject* gone = product(game::tags::out, portal->position());
    frames(1);
    scene().destroy(gone);
    frames(3);
    EXPECT_EQ(text("sounds"), "0 played");
}

TEST_F(WorldEventsTown, TheHellGroundSendsAnythingBackAndThePlayerToo) {
    std::vector<std::string> log;
    // Only the hell ground's lines: other parts of the town log too.
    scene().app().logSink = [&](const std::string& line) {
        if (line.rfind("Nama Barang : ", 0) == 0) log.push_back(line);
    };
    eng::SceneObject* hell = scene().findFirst<game::TanahNeraka>()->object();
    const eng::Vec3 below{-400, hell->position().y, -460};
    eng::SceneObject* thing = product(game::tags::barang, below);
    thing->name = "BendaJatuh";
    frames(2);
    EXPECT_TRUE(atHell(*thing));
    EXPECT_NE(std::find(log.begin(), log.end(), "Nama Barang : BendaJatuh"), log.end());
    frames(30);
    EXPECT_EQ(text("notifs"), "1 shown\n  Dunia Lain Mengembalikan Barang mu ke portal dimensi!");

    // The player, whose body carries a second volume at its feet: one move, one message.
    log.clear();
    place(below);
    frames(2);
    EXPECT_LT(glm::distance(body().position(), kHell), 0.5f);
    EXPECT_EQ(log.size(), 1u) << ::testing::PrintToString(log);
    frames(60);
    EXPECT_EQ(text("notifs"), "1 shown\n  Dunia Lain Mengembalikan Barang mu ke portal dimensi!");
    // It lands on firm ground, clear of the hell ground and the portals.
    frames(4 * 60);
    EXPECT_LT(std::abs(body().position().y - (game::layout::kGroundTop + 1.0f)), 0.6f);
    EXPECT_EQ(text("notifs"), "0 shown");
    EXPECT_EQ(log.size(), 1u) << ::testing::PrintToString(log);
}

TEST_F(WorldEventsTown, DevRoomDoorsFlashAndMoveThePlayerTwoSecondsLaterOncePerPress) {
    game::tpKeDevRoom* outside = nullptr;
    game::tpKeDevRoom* inside = nullptr;
    for (auto* door : scene().findAll<game::tpKeDevRoom>()) (door->pintuDalam ? inside : outside) = door;
    ASSERT_TRUE(outside && inside);
    EXPECT_EQ(outside->object()->tag, game::tags::interaksi);
    const eng::Vec3 out = game::tpKeDevRoom::kLuar, in = game::tpKeDevRoom::kDalam;

    // A held key presses every frame: one flash and one move.
    testing_support::lookAtInTown(session(), *outside->object(), out);
    flashes();
    scene().input().setHeld(eng::Key::E, true);
    frames(30);
    scene().input().setHeld(eng::Key::E, false);
    EXPECT_EQ(flashes(), 1);
    EXPECT_GT(glm::distance(body().position(), in), 5.0f);
    frames(100);
    EXPECT_LT(glm::distance(body().position(), in), 0.5f);
    EXPECT_NE(scene().findFirst<game::PlayerRayCast>()->interaksiDidepanKita.get(), outside->object())
        << "the hand forgot the door left behind";

    // Two presses within 2 seconds: the second waits for the first move.
    inside->klikInteraksiDev();
    frames(30);
    inside->klikInteraksiDev();
    EXPECT_EQ(flashes(), 1);
    frames(95);
    EXPECT_LT(glm::distance(body().position(), out), 0.5f);
    frames(150);
    EXPECT_LT(glm::distance(body().position(), out), 0.5f) << "no second move";
    inside->klikInteraksiDev();
    frames(125);
    EXPECT_LT(glm::distance(body().position(), out), 0.5f) << "the inside door always leads out";
}

} // namespace
