// The player's comforts in the running town: the page under the settings,
// its values applied at once and restored at the next start of the game.
#include <gtest/gtest.h>

#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/player/Player.hpp"
#include "game/session.hpp"
#include "game/shell/ComfortSettings.hpp"
#include "game/shell/WindowSettings.hpp"
#include "tests/support/test_session.hpp"

namespace {

// Fixture that drives the running game as a player would, by pressing buttons through console
// commands. start() begins the game again with the stored preferences kept, which is how the tests
// check that a value lasts.
class ComfortTownTest : public ::testing::Test, protected testing_support::RestartingSession {
protected:
    void press(const std::string& button) { run("press " + button); }
    void call(const std::string& operation) { run("call ComfortSettings " + operation); }
    bool shown(const std::string& name) {
        // Looks for hidden objects too, since the pages are closed for part of each test. A name
        // that is not found counts as not shown.
        eng::SceneObject* o = scene().findByName(name, true);
        return o && o->activeInHierarchy();
    }
    // Dereferences the lookup without a check, so the named object must exist and carry a Slider.
    eng::Slider& slider(const std::string& name) { return *scene().findByName(name, true)->get<eng::Slider>(); }
    game::Player& player() { return *scene().findByName("Player", true)->get<game::Player>(); }
    /// The camera's tilt after looking with the mouse up for a few frames.
    float tiltAfterLookingUp() {
        eng::SceneObject& camera = *player().playerCamera->object();
        const float before = camera.localEulerAngles().x;
        scene().input().setAxisOverride("Mouse Y", 1.0f);
        frames(3);
        // An empty value hands the axis back to the real input. Without it the override would keep
        // tilting the camera into the next measurement.
        scene().input().setAxisOverride("Mouse Y", std::nullopt);
        frames(1);
        float turned = camera.localEulerAngles().x - before;
        // Euler angles wrap at 360, so the plain difference can be off by a full turn. Going from
        // 2 to 358 degrees gives 356, which becomes the real tilt of -4.
        if (turned > 180) turned -= 360;
        if (turned < -180) turned += 360;
        return turned;
    }
};

TEST_F(ComfortTownTest, ThePageOpensFromTheSettingsAndItsValuesLastToTheNextStart) {
    // Compared with a default-constructed ComfortValues and not with written numbers, so a changed
    // default needs no change here.
    const game::ComfortValues defaults;
    EXPECT_FLOAT_EQ(slider("SliderVolumeUtama").value, defaults.master);
    EXPECT_FLOAT_EQ(slider("SliderVolumeMusik").value, defaults.music);
    EXPECT_FLOAT_EQ(slider("SliderSudutPandang").value, defaults.fieldOfView);

    press("TombolPengaturan");
    EXPECT_FALSE(shown("PageKenyamanan"));
    press("TombolKenyamanan");
    EXPECT_TRUE(shown("PageKenyamanan"));
    slider("SliderVolumeUtama").setValue(0.4f);
    slider("SliderVolumeEfek").setValue(0.7f);
    slider("SliderVolumeMusik").setValue(0);
    slider("SliderSudutPandang").setValue(85);
    press("TombolBalikNyala");
    press("TombolBayanganTinggi");
    EXPECT_EQ(scene().renderSettings().shadows, eng::ShadowQuality::High) << "the sun's shadows at once";
    // Read from the preferences and not from the sliders, with the page still open: the values
    // must be stored without waiting for the page to close.
    const auto now = game::ComfortSettings::stored(scene().prefs());
    EXPECT_FLOAT_EQ(now.master, 0.4f) << "stored as soon as it moves";
    EXPECT_FLOAT_EQ(now.effects, 0.7f);
    EXPECT_FLOAT_EQ(now.music, 0);
    EXPECT_TRUE(now.invertLook);
    EXPECT_FLOAT_EQ(player().playerCamera->fieldOfView, 85) << "applied at once";
    press("TombolTutupKenyamanan");
    EXPECT_FALSE(shown("PageKenyamanan"));
    EXPECT_TRUE(shown("PageSettings")) << "back on the settings";

    // From here on the sliders, the camera, the look and the shadows can only have their values
    // from the preferences.
    start();
    EXPECT_FLOAT_EQ(slider("SliderVolumeUtama").value, 0.4f);
    EXPECT_FLOAT_EQ(slider("SliderVolumeEfek").value, 0.7f);
    EXPECT_FLOAT_EQ(slider("SliderVolumeMusik").value, 0);
    EXPECT_FLOAT_EQ(slider("SliderSudutPandang").value, 85);
    EXPECT_FLOAT_EQ(player().playerCamera->fieldOfView, 85);
    EXPECT_TRUE(player().invertLook);
    EXPECT_EQ(scene().renderSettings().shadows, eng::ShadowQuality::High);
    press("TombolPengaturan");
    press("TombolKenyamanan");
    press("TombolBayanganKualitasMati");
    EXPECT_EQ(scene().renderSettings().shadows, eng::ShadowQuality::Off);
}

TEST_F(ComfortTownTest, TheWindowsModeAndSizeAreKeptAndShownAcrossAStart) {
    // Looks the label up on each call, so it also works after start().
    const auto status = [&] { return scene().findByName("StatusLayar", true)->get<eng::TextLabel>()->text; };
    press("TombolPengaturan");
    press("TombolKenyamanan");
    EXPECT_EQ(status(), "Layar: Jendela, 1280 x 720") << "the defaults";
    press("TombolLayarPenuh");
    // Mode and size are separate choices: picking a size keeps the full screen mode, and the
    // borderless mode below keeps 1600 x 900.
    press("TombolUkuranSedang");
    EXPECT_EQ(status(), "Layar: Layar Penuh, 1600 x 900") << "shown at once";
    press("TombolTanpaBingkai");
    EXPECT_EQ(game::WindowSettings::stored(scene().prefs()),
              (game::WindowValues{game::WindowMode::Borderless, 1600, 900}));

    start();
    EXPECT_EQ(game::WindowSettings::stored(scene().prefs()),
              (game::WindowValues{game::WindowMode::Borderless, 1600, 900}));
    press("TombolPengaturan");
    press("TombolKenyamanan");
    EXPECT_EQ(status(), "Layar: Tanpa Bingkai, 1600 x 900");
}

TEST_F(ComfortTownTest, InvertedLookTurnsTheMouseTiltOver) {
    // The terms are accepted and play is started first, so that the mouse reaches the player's
    // camera.
    press("TombolSetujuPP");
    press("TombolPlay");
    const float plain = tiltAfterLookingUp();
    // With no tilt at all the comparison with -plain would hold for 0 as well, so the test stops
    // here if the camera did not move.
    ASSERT_NE(plain, 0) << "the mouse tilts the camera";
    call("balikNyala");   // as its button on the page does
    const float inverted = tiltAfterLookingUp();
    EXPECT_NEAR(inverted, -plain, 0.01f);
    call("balikMati");
    EXPECT_NEAR(tiltAfterLookingUp(), plain, 0.01f);
}

TEST_F(ComfortTownTest, AStoredValueWrittenElsewhereIsAppliedOnTheNextFrame) {
    // The page reads the store again only when it changed: a value set by
    // the console or another page must still reach the player.
    for (float on : {1.0f, 0.0f, 1.0f}) {
        // Written straight to the store, past the page. On, off and on again shows that a change
        // in each direction arrives within one frame.
        scene().prefs().setFloat(game::keys::balikLihat, on);
        frames(1);
        EXPECT_EQ(player().invertLook, on == 1) << on;
    }
    slider("SliderSudutPandang").setValue(70);
    frames(1);
    EXPECT_FLOAT_EQ(player().playerCamera->fieldOfView, 70);
    // The store does not change here, only the camera does. The page must put its 70 back on the
    // next frame, so code that sets the field of view directly cannot make it last while the
    // page's value applies.
    player().playerCamera->fieldOfView = 55;
    frames(1);
    EXPECT_FLOAT_EQ(player().playerCamera->fieldOfView, 70) << "the page's value holds every frame";
}

TEST(ComfortValuesTest, StoredValuesOutOfRangeAreKeptInRange) {
    // A bare store without a session is enough, because stored() works on the preferences alone.
    // The music volume is left unset on purpose of the default check below.
    eng::PreferenceStore prefs;
    prefs.setFloat(game::keys::volumeUtama, 3);
    prefs.setFloat(game::keys::volumeEfek, -1);
    prefs.setFloat(game::keys::sudutPandang, 500);
    prefs.setFloat(game::keys::balikLihat, 0.5f);
    const auto v = game::ComfortSettings::stored(prefs);
    EXPECT_EQ(v.master, 1);
    EXPECT_EQ(v.effects, 0);
    EXPECT_EQ(v.music, game::ComfortValues{}.music) << "missing reads the default";
    EXPECT_EQ(v.fieldOfView, game::ComfortSettings::kMaxFieldOfView);
    EXPECT_FALSE(v.invertLook) << "only exactly 1 is on";

    // Width and height are limited separately: 100000 becomes the largest width while -5 becomes
    // the smallest height, although together they form no listed size.
    prefs.setInt(game::keys::modeLayar, 7);
    prefs.setInt(game::keys::lebarLayar, 100000);
    prefs.setInt(game::keys::tinggiLayar, -5);
    const auto w = game::WindowSettings::stored(prefs);
    EXPECT_EQ(w.mode, game::WindowMode::Windowed) << "an unknown mode is windowed";
    EXPECT_EQ(w.width, game::WindowSettings::kLargest.width);
    EXPECT_EQ(w.height, game::WindowSettings::kSmallest.height);
}

} // namespace
