// The key page in the running town: a key chosen on the page drives its
// action at once and after the next start, a taken key is refused.
#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "game/shell/KeyBindingSettings.hpp"
#include "tests/support/test_session.hpp"

namespace {

using eng::Key;

class KeyBindingTownTest : public ::testing::Test, protected testing_support::RestartingSession {
protected:
    game::KeyBindingSettings& keys() { return *scene().findAll<game::KeyBindingSettings>(true).front(); }
    /// A tap of a key on the player's keyboard.
    void tap(Key k) {
        scene().input().feedKey(k, true);
        frames(1);
        scene().input().feedKey(k, false);
        frames(1);
    }
    bool readsAsHeld(Key physical, Key read) {
        scene().input().feedKey(physical, true);
        frames(1);
        const bool held = scene().input().held(read);
        scene().input().feedKey(physical, false);
        frames(1);
        return held;
    }
    std::string status() { return scene().findByName("StatusTombol", true)->get<eng::TextLabel>()->text; }
};

TEST_F(KeyBindingTownTest, AKeyChosenOnThePageDrivesItsActionAndLastsWhileATakenKeyIsRefused) {
    run("press TombolPengaturan");
    run("press TombolKenyamanan");
    run("press TombolAturKunci");
    ASSERT_TRUE(scene().findByName("PageTombol", true)->activeInHierarchy());
    EXPECT_EQ(scene().findByName("TombolKunci_ambil", true)->get<eng::Button>()->label, "ambil untuk dipasang: E");

    run("press TombolKunci_ambil");
    tap(Key::F);
    EXPECT_EQ(keys().bindings().keyOf("ambil"), Key::F);
    EXPECT_EQ(scene().findByName("TombolKunci_ambil", true)->get<eng::Button>()->label, "ambil untuk dipasang: F");
    EXPECT_TRUE(readsAsHeld(Key::F, Key::E)) << "F takes now";
    EXPECT_FALSE(readsAsHeld(Key::E, Key::E)) << "E no longer does";
    // A script names the keys the game reads, so it plays the same whatever the player bound.
    run("hold e");
    EXPECT_TRUE(scene().input().held(Key::E)) << "the console's e is still the taking key";
    run("release all");

    run("press TombolKunci_taruh");
    tap(Key::F);
    EXPECT_EQ(keys().bindings().keyOf("taruh"), Key::Q) << "refused";
    EXPECT_EQ(status(), "Tombol F sudah dipakai untuk ambil untuk dipasang");

    start();
    EXPECT_EQ(keys().bindings().keyOf("ambil"), Key::F) << "restored at start";
    EXPECT_TRUE(readsAsHeld(Key::F, Key::E));
    run("press TombolPengaturan");
    run("press TombolKenyamanan");
    run("press TombolAturKunci");
    run("press TombolResetKunci");
    EXPECT_TRUE(keys().bindings().atDefaults());
    EXPECT_TRUE(readsAsHeld(Key::E, Key::E));
    start();
    EXPECT_TRUE(keys().bindings().atDefaults()) << "the reset lasts too";
}

} // namespace
