// Thieves steal unpaid and flee; police officers chase the player who comes
// close for a limited time; the shop guard shows once hired.
#include "engine/audio.hpp"
#include "game/core/pref_keys.hpp"
#include "game/hazards/DetectPolisi.hpp"
#include "game/hazards/Pencuri.hpp"
#include "game/hazards/penjagaToko.hpp"
#include "game/hazards/polisiScript.hpp"
#include "game/town/hazard_content.hpp"
#include "tests/game/customer_world.hpp"

namespace {

using game::DetectPolisi;
using game::Pencuri;

// The tests place the actors by hand and call the trigger handlers themselves, so no one has to
// walk into a touch. What a walker decided is read from its agent's destination, which atWaypoint
// compares with the two listed points. A test that restarts the town places the waypoints again
// before it makes a walker, so that the list and the scene under test belong together.
class ThievesPoliceTest : public testing_support::CustomerWorld {
protected:
    ThievesPoliceTest() { placeWaypoints(); }
    void placeWaypoints() {
        // The assignment replaces the whole list, so placing again after a restart leaves two
        // entries, not four.
        waypoints = {place("PointLuar0", "pointLuar", {-30, 0, 0}), place("PointLuar1", "pointLuar", {30, 0, 0})};
    }
    bool atWaypoint(const eng::Vec3& destination) const {
        // The comparison is exact: a destination counts only when it is a waypoint's very
        // position, not when it is merely near one.
        for (auto* p : waypoints)
            if (destination == p->position()) return true;
        return false;
    }
    bool atWaypoint(const eng::Behaviour* w) const { return atWaypoint(destinationOf(w)); }
    Pencuri* thief() {
        Pencuri* t = walker<Pencuri>(game::makeThiefTemplate);
        step();
        return t;
    }
    std::vector<eng::SceneObject*> waypoints;
};

TEST_F(ThievesPoliceTest, AStolenProductVanishesUnpaidWithALaughAndTheThiefWalksOff) {
    for (const char* tag : {"produk", "out"}) {
        restartTown(4);
        placeWaypoints();
        Pencuri* t = thief();
        eng::SceneObject* goods = product("13", {2, 1, 2}, tag);
        // The thief is first sent to the goods, so a waypoint as destination afterwards can only
        // come from the theft.
        game::headFor(agentOf(t), goods->position());
        // The reference tells after the frame whether the object is gone; the plain pointer must
        // not be followed once the object is destroyed.
        eng::Ref<eng::SceneObject> stolen = goods;
        sounds();
        t->onTriggerEnter(*goods);
        // The tag changes within the call itself, while the object still exists; only the next
        // frame takes the object away.
        EXPECT_EQ(goods->tag, "out");
        step();
        EXPECT_FALSE(stolen) << tag;
        EXPECT_EQ(money(), 0) << tag;
        EXPECT_TRUE(atWaypoint(t)) << tag;
        const auto played = sounds();
        EXPECT_NE(std::find(played.begin(), played.end(), "ngakakKecurian"), played.end()) << tag;
        const auto shown = messagesShown();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), "Produk Di TOKO Terjual"), 0) << tag;
    }
}

TEST_F(ThievesPoliceTest, TouchingThePlayerOrAShelfTurnsTheThiefToAWaypointAndNothingIsLost) {
    for (const char* tag : {"Player", "rak"}) {
        restartTown(6);
        placeWaypoints();
        Pencuri* t = thief();
        eng::SceneObject* goods = product("13", {2, 1, 2});
        eng::SceneObject* touched = place("Touched", tag, {1, 0, 1});
        game::headFor(agentOf(t), goods->position());
        t->onTriggerEnter(*touched);
        step();
        EXPECT_TRUE(atWaypoint(t)) << tag;
        // One object still tagged as shelf goods means that the touch neither took the product nor
        // marked it as carried out.
        EXPECT_EQ(scene().findWithTag("produk").size(), 1u) << tag;
        EXPECT_TRUE(scene().findByName("Touched")) << tag;
    }
}

TEST_F(ThievesPoliceTest, AtAWaypointTheThiefSometimesTargetsGoodsAndGivesUpAfterThreeSeconds) {
    int targetedLoose = 0, targetedShelved = 0;
    // The choice is drawn at random, so 60 seeds are played and the outcomes counted. The two
    // products lie at different spots, so the destination alone tells which one was chosen.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        restartTown(seed);
        placeWaypoints();
        eng::SceneObject* loose = product("3", {5, 1, -5}, "out");
        eng::SceneObject* shelved = product("13", {-5, 1, 5});
        Pencuri* t = thief();
        t->onTriggerEnter(*waypoints[0]);
        const eng::Vec3 chosen = destinationOf(t);
        if (chosen == loose->position()) ++targetedLoose;
        else if (chosen == shelved->position()) ++targetedShelved;
        else EXPECT_TRUE(atWaypoint(t));
        if (!atWaypoint(t)) {
            // 2.9 seconds and then 0.2 more bracket the limit: at 2.9 the goods are still the
            // target, at 3.1 a waypoint must be.
            runSeconds(2.9);
            EXPECT_FALSE(atWaypoint(t)) << "seed " << seed;
            runSeconds(0.2);
            EXPECT_TRUE(atWaypoint(t)) << "seed " << seed << ": the three seconds are up";
        }
    }
    // Each kind must be drawn at least 4 times and both together at most 34 times, which leaves at
    // least 26 of the 60 draws for a waypoint.
    EXPECT_GT(targetedLoose, 3);
    EXPECT_GT(targetedShelved, 3);
    EXPECT_LT(targetedLoose + targetedShelved, 35);
}

TEST_F(ThievesPoliceTest, AThiefWhoseDrawFindsNoGoodsWalksToAWaypoint) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        restartTown(seed);
        placeWaypoints();
        Pencuri* t = thief();
        // No product was placed, so a draw that goes for goods comes up empty and must fall back
        // to a waypoint, whatever the seed.
        t->onTriggerEnter(*waypoints[1]);
        EXPECT_TRUE(atWaypoint(t)) << "seed " << seed;
    }
}

class PoliceTest : public ThievesPoliceTest {
protected:
    DetectPolisi* officer() {
        eng::SceneObject* o = scene().instantiate(*game::makePoliceTemplate(scene()), {0, 0, 0}, eng::Quat{1, 0, 0, 0});
        step();
        return o->getInChildren<DetectPolisi>();
    }
    eng::SceneObject* player(eng::Vec3 at) { return place("Player", "Player", at); }
    static eng::Vec3 aim(const DetectPolisi* zone) { return zone->ai->destination(); }
};

TEST_F(PoliceTest, APlayerWhoComesCloseIsChasedAtSpeed10InAnEnlargedZone) {
    DetectPolisi* zone = officer();
    EXPECT_EQ(zone->box->size, DetectPolisi::kRestingSize);
    EXPECT_TRUE(atWaypoint(aim(zone))) << "it patrols";
    eng::SceneObject* p = player({1, 0, 1});
    zone->onTriggerEnter(*p);
    EXPECT_TRUE(zone->chasing());
    EXPECT_EQ(zone->ai->speed, 10);
    EXPECT_EQ(zone->box->size, DetectPolisi::kChasingSize);
    EXPECT_EQ(aim(zone), eng::Vec3(1, 0, 1));
    p->setPosition({3, 0, 3});
    step();
    EXPECT_EQ(aim(zone), eng::Vec3(1, 0, 1)) << "where the player stood, not where it went";
    // Leaving the grown zone ends the chase at once; the speed stays.
    zone->onTriggerLeave(*p);
    EXPECT_FALSE(zone->chasing());
    EXPECT_EQ(zone->box->size, DetectPolisi::kRestingSize);
    EXPECT_EQ(zone->ai->speed, 10);
    EXPECT_TRUE(atWaypoint(aim(zone)));
    zone->onTriggerEnter(*place("Other", "out", {1, 0, 1}));
    EXPECT_FALSE(zone->chasing()) << "only the player is chased";
}

TEST_F(PoliceTest, AChaseEndsOnItsOwnAfter5To14WholeSeconds) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        restartTown(seed);
        placeWaypoints();
        DetectPolisi* zone = officer();
        zone->onTriggerEnter(*player({1, 0, 1}));
        double t = 0;
        // The player never leaves the zone here, so only the chase's own timer can end it. The cap
        // of 20 seconds stops the loop if it does not, and the upper bound below then fails.
        while (zone->chasing() && t < 20) {
            step();
            t += kFrame;
        }
        EXPECT_GE(t, 5 - 0.05) << "seed " << seed;
        EXPECT_LE(t, 14 + 0.05) << "seed " << seed;
        EXPECT_EQ(zone->box->size, DetectPolisi::kRestingSize);
        EXPECT_EQ(zone->ai->speed, 10);
    }
}

class GuardTest : public testing_support::CustomerWorld {};

TEST_F(GuardTest, TheGuardShowsAtTheStartOnlyOnceHiredAndHiringShowsItAtOnce) {
    struct Case { bool stored; float value; bool shown; };
    // Only a stored value of exactly 1 shows the guard; a missing key, 0 and 2 all leave it
    // hidden.
    for (Case c : {Case{false, 0, false}, Case{true, 0, false}, Case{true, 2, false}, Case{true, 1, true}}) {
        restart();
        if (c.stored) prefs().setFloat(game::keys::penjaga, c.value);
        eng::SceneObject* guard = scene().create("Satpam");
        guard->setActive(false);
        auto* post = spawn<game::penjagaToko>("PenjagaToko");
        // The guard is already hidden and is wired in before the first frame, so what that frame
        // shows is the post's own decision.
        post->penjagaTokoPrefab = guard;
        step();
        EXPECT_EQ(guard->activeSelf(), c.shown) << c.value;
        // No frame runs between hiring and the checks, and hiring overwrites whatever was stored,
        // 0 and 2 included, with 1.
        post->hire();
        EXPECT_TRUE(guard->activeSelf());
        EXPECT_EQ(prefs().getFloat(game::keys::penjaga), 1);
    }
}

} // namespace
