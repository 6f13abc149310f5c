// The gambling corner in the running town: walking into the paid wheel's zone
// opens its page, a press spins and the money follows the prize; walking off
// mid-spin still pays; the free wheel turns only for a player at it who looks
// at it.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "game/core/tags.hpp"
#include "game/core/uangSystem.hpp"
#include "game/minigames/SpinJudi.hpp"
#include "game/minigames/SpiningManager.hpp"
#include "game/player/player_zones.hpp"
#include "game/town/town_layout.hpp"
#include "tests/support/town_aim.hpp"
#include "tests/support/town_in_play.hpp"

namespace {

// Plays both wheels through the town's own input: the player is put into a zone, frames run, and a
// console press or a held mouse button starts the spin. The wheel component's text is then
// compared with the balance held by uangSystem. Each test stands the player in a zone before
// spinning and sets the money just before the step it measures, so earlier income doesn't blur the
// sums. Waits are counted in frames, 60 to the second.
class SpinWheelsTown : public testing_support::TownInPlay {
protected:
    SpinWheelsTown() : TownInPlay(9) {}
    // Returns a reference into the live component, so tests both set and read the balance through
    // it.
    float& money() { return scene().findFirst<game::uangSystem>()->uang; }
    // The lookup has to reach inactive objects too, since PageJudi is asked for while it is still
    // closed. A missing name throws, which fails the test with that name in the message.
    eng::SceneObject& named(const std::string& name) {
        eng::SceneObject* o = scene().findByName(name, true);
        if (!o) throw std::runtime_error("no " + name);
        return *o;
    }
    // Takes only x and z from the zone; the height comes from the ground, one unit above its top.
    // The three frames give the zone time to notice the player.
    void standIn(const std::string& zone) {
        const eng::Vec3 p = named(zone).position();
        place({p.x, game::layout::kGroundTop + 1.0f, p.z});
        frames(3);
    }
    /// Frames until the wheel shows a prize (at most 6 seconds).
    std::string waitForPrize(game::SpinJudi& wheel) {
        // Returns at once if a text is already showing, and returns an empty string after 360
        // frames without one, so callers assert on the result.
        for (int i = 0; i < 360 && wheel.winText->text.empty(); ++i) frames(1);
        return wheel.winText->text;
    }
    // Drops a one-character prefix before parsing, so "$50" would give 50. An empty text makes
    // substr throw, hence the emptiness check before each use.
    static float amountOf(const std::string& text) { return std::stof(text.substr(1)); }
};

TEST_F(SpinWheelsTown, WalkingIntoTheCornerOpensThePageAndAPressPaysAsThePrizeSays) {
    auto* wheel = scene().findFirst<game::SpinJudi>();
    ASSERT_NE(wheel, nullptr);
    eng::SceneObject& page = named("PageJudi");
    eng::SceneObject& play = named("TombolPutarJudi");
    eng::SceneObject& marker = named("PenandaJudi");
    EXPECT_FALSE(page.activeSelf());
    EXPECT_EQ(named("ZonaJudi").layer, scene().layerByName("Ignore Raycast"));

    standIn("ZonaJudi");
    EXPECT_TRUE(page.activeInHierarchy());
    EXPECT_TRUE(play.activeInHierarchy());
    EXPECT_FALSE(scene().app().cursorLocked) << "the page's buttons can be clicked";
    EXPECT_EQ(marker.tag, game::tags::lagiJudi);
    EXPECT_EQ(named("Player").tag, game::tags::Player);

    // Exactly the stake, so the spin must be accepted at the boundary and leave 0.
    money() = wheel->hargaPerSpin;
    ASSERT_TRUE(console("press TombolPutarJudi").ok);
    EXPECT_EQ(money(), 0);
    EXPECT_FALSE(play.activeSelf()) << "the button rests for 5 seconds";
    const std::string prize = waitForPrize(*wheel);
    ASSERT_FALSE(prize.empty());
    // The prize is on show but not yet paid; the payment is expected within the next 61 frames,
    // just over a second.
    EXPECT_EQ(money(), 0);
    frames(61);
    EXPECT_EQ(money(), amountOf(prize)) << prize;
    // This comes to 59 frames, making 2 seconds since the prize appeared. The 5 second rest is
    // over by then only if the spin itself took about 3 seconds.
    frames(5 * 60 - 61 - 3 * 60);
    EXPECT_TRUE(play.activeSelf());

    // Short of the stake: the fart, nothing taken, and the button rests all the same.
    money() = wheel->hargaPerSpin - 1;
    // The result is dropped: the call reads out the cues of the first spin before the next press.
    console("sounds");
    ASSERT_TRUE(console("press TombolPutarJudi").ok);
    EXPECT_NE(sounds().find("sfxFart"), std::string::npos);
    EXPECT_FALSE(play.activeSelf());
    // Longer than the button's rest, so a late charge or payout would also show in the balance.
    frames(6 * 60);
    EXPECT_EQ(money(), wheel->hargaPerSpin - 1);

    ASSERT_TRUE(console("press TombolTutupJudi").ok);
    EXPECT_FALSE(page.activeSelf());
}

TEST_F(SpinWheelsTown, WalkingAwayMidSpinStillPaysAndTheMarkerLetsGoLater) {
    auto* wheel = scene().findFirst<game::SpinJudi>();
    eng::SceneObject& marker = named("PenandaJudi");
    standIn("ZonaJudi");
    // The stake of 100 leaves 150, the base of the sum checked after the payout.
    money() = 250;
    ASSERT_TRUE(console("press TombolPutarJudi").ok);
    frames(30);
    place(game::layout::kPlayerStart);   // back in the shop, the spin still turning
    frames(3);
    EXPECT_FALSE(named("PageJudi").activeSelf());
    EXPECT_TRUE(scene().app().cursorLocked);
    EXPECT_FALSE(named("Player").get<game::PlayerZones>()->diJudi);
    const std::string prize = waitForPrize(*wheel);
    ASSERT_FALSE(prize.empty()) << "the wheel is a world object: it turns on alone";
    frames(61);
    EXPECT_EQ(money(), 150 + amountOf(prize)) << prize;
    EXPECT_EQ(marker.tag, game::tags::lagiJudi);
    frames(15 * 60);
    EXPECT_EQ(marker.tag, game::tags::Untagged);
}

TEST_F(SpinWheelsTown, TheFreeWheelTurnsOnlyForAPlayerAtItLookingAtIt) {
    auto* wheel = scene().findFirst<game::SpiningManager>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->totalAngle, 360.0f / static_cast<float>(wheel->section));
    money() = 500;
    // isCoroutine reads the other way round from its name: it is false while the wheel turns and
    // true again when it has stopped. A true result here therefore means that the click started a
    // spin.
    auto clickFor = [&](int n) {
        hold(eng::Key::Mouse0, n);
        return !wheel->isCoroutine;
    };
    // Clicks in the shop are the hand's.
    EXPECT_FALSE(clickFor(20));
    // At the wheel but looking up into the sky.
    standIn("ZonaRodaGratis");
    console("player aim 270 -60");
    frames(2);
    EXPECT_FALSE(clickFor(20));
    EXPECT_EQ(money(), 500);

    const eng::Vec3 zone = named("ZonaRodaGratis").position();
    testing_support::lookAtInTown(session(), *wheel->object(), zone, 3.5f);
    ASSERT_TRUE(wheel->diZona);
    ASSERT_TRUE(clickFor(2));
    // Waits at most 1200 frames, 20 seconds, for the wheel to stop.
    for (int i = 0; i < 60 * 20 && !wheel->isCoroutine; ++i) frames(1);
    ASSERT_TRUE(wheel->isCoroutine);
    // The cast cuts off the fraction: with sections of 45 degrees, a final angle of 100 gives 2.2
    // and so section 2. An index beyond the prize table makes at() throw.
    const int section = static_cast<int>(static_cast<float>(wheel->finalAngle) / wheel->totalAngle);
    const float prize = wheel->PrizeName.at(static_cast<size_t>(section));
    EXPECT_EQ(money(), 500 + prize) << "section " << section;
    EXPECT_EQ(wheel->winText->text, eng::plainDecimal(prize));
}

} // namespace
