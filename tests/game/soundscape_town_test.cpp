// The sound of the place in the running town: the shop's music inside the
// shop, the town's ambience outside, crickets and quieter at night; the front
// end holds the loops at the volumes the scene lists.
#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "game/shell/DayAndNightControl.hpp"
#include "game/shell/SuasanaSuara.hpp"
#include "game/town/town_layout.hpp"
#include "tests/support/test_session.hpp"

namespace {

using game::SuasanaSuara;

class SoundscapeTownTest : public ::testing::Test, protected testing_support::RestartingSession {
protected:
    SuasanaSuara& sound() { return *scene().findFirst<SuasanaSuara>(); }
    float held(const char* clip) {
        for (const auto& h : scene().heldSounds())
            if (h.clip == clip) return h.volume;
        ADD_FAILURE() << clip << " is not held";
        return -1;
    }
    /// Lets the volumes settle, then checks them against the levels of the moment.
    void expectSettled(float music, float ambienceShare) {
        frames(100);   // two seconds: a whole swing takes kSwingSeconds
        const auto& town = SuasanaSuara::ambienceOf(scene().findFirst<game::DayAndNightControl>()->dayState);
        EXPECT_FLOAT_EQ(held(SuasanaSuara::kMusicClip), music);
        EXPECT_FLOAT_EQ(held(SuasanaSuara::kDayClip), town.day * ambienceShare);
        EXPECT_FLOAT_EQ(held(SuasanaSuara::kNightClip), town.night * ambienceShare);
    }
    float town() { return held(SuasanaSuara::kDayClip) + held(SuasanaSuara::kNightClip); }
    void stand(eng::Vec3 p) {
        run("player pos " + eng::plainDecimal(p.x) + " " + eng::plainDecimal(p.y) + " " + eng::plainDecimal(p.z));
    }
};

TEST_F(SoundscapeTownTest, MusicInTheShopAmbienceOutsideAndQuieterAtNight) {
    expectSettled(1, SuasanaSuara::kAmbienceAtMenu);   // the menu, before Play
    run("press TombolSetujuPP");
    run("press TombolPlay");
    run("sky day");
    expectSettled(1, SuasanaSuara::kAmbienceInside);   // the player starts in the shop
    const float dayInside = town();
    const eng::Vec3 street{game::layout::kShopMaxX + 8, game::layout::kPlayerStart.y, game::layout::kPlayerStart.z};
    stand(street);
    expectSettled(0, 1);
    const float dayOutside = town();
    EXPECT_GT(dayOutside, dayInside);
    EXPECT_EQ(held(SuasanaSuara::kNightClip), 0) << "no crickets by day";
    run("sky night");
    expectSettled(0, 1);
    EXPECT_LT(town(), dayOutside * 0.5f) << "the night is quiet";
    EXPECT_EQ(held(SuasanaSuara::kDayClip), 0) << "no birds at night";
    EXPECT_GT(held(SuasanaSuara::kNightClip), 0);
    stand(game::layout::kPlayerStart);
    expectSettled(1, SuasanaSuara::kAmbienceInside);
}

TEST_F(SoundscapeTownTest, VolumesEaseWithoutAJump) {
    run("press TombolSetujuPP");
    run("press TombolPlay");
    frames(100);
    stand({game::layout::kShopMaxX + 8, game::layout::kPlayerStart.y, game::layout::kPlayerStart.z});
    float last = held(SuasanaSuara::kMusicClip);
    const float most = session().frameSeconds() / SuasanaSuara::kSwingSeconds + 1e-5f;
    for (int i = 0; i < 100; ++i) {
        frames(1);
        const float now = held(SuasanaSuara::kMusicClip);
        EXPECT_LE(std::abs(now - last), most) << "frame " << i;
        last = now;
    }
    EXPECT_EQ(last, 0);
}

} // namespace
