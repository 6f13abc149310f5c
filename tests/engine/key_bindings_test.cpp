// Rebindable actions and the key map they give the input.
#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "engine/key_bindings.hpp"

namespace {

using eng::Key;

// Rebinds actions in a table of three and checks what it refuses, what it stores as text and how
// Input reads through it. bind returns an empty string when it accepts a key and a reason when it
// does not. The key map turns the pressed key into the action's default, so code that asks for E
// still works after take moves to F.
eng::KeyBindings table() { return eng::KeyBindings({{"take", "take", Key::E}, {"drop", "drop", Key::Q}, {"jump", "jump", Key::Space}}); }

TEST(KeyBindingsTest, BindingsRefuseTakenKeysAndReset) {
    struct Case { const char* action; Key key; bool bound; };
    const Case steps[] = {
        {"take", Key::F, true},
        {"drop", Key::F, false},     // take holds it
        {"drop", Key::Space, false}, // jump's default
        {"drop", Key::E, true},      // take gave it up
        {"take", Key::F, true},      // its own key again
        {"nothing", Key::G, false},
        {"jump", Key::None, false},
    };
    eng::KeyBindings b = table();
    // The steps share one table, so order matters: drop gets E only because take moved to F first.
    for (const Case& c : steps) EXPECT_EQ(b.bind(c.action, c.key).empty(), c.bound) << c.action << " " << eng::keyName(c.key);
    EXPECT_EQ(b.bind("drop", Key::Space), "space is already jump");
    EXPECT_EQ(b.keyOf("take"), Key::F);
    EXPECT_EQ(b.keyOf("drop"), Key::E);
    EXPECT_FALSE(b.atDefaults());
    b.resetToDefaults();
    EXPECT_TRUE(b.atDefaults());
    EXPECT_EQ(b.keyOf("drop"), Key::Q);
}

TEST(KeyBindingsTest, TheKeyMapDrivesTheActionFromItsNewKeyOnly) {
    eng::KeyBindings b = table();
    ASSERT_EQ(b.bind("take", Key::F), "");
    eng::Input in;
    in.setKeyMap(b.keyMap());
    in.feedKey(Key::F, true);
    in.beginFrame();
    EXPECT_TRUE(in.held(Key::E)) << "F now reads as take's key";
    EXPECT_FALSE(in.held(Key::F));
    EXPECT_EQ(in.physicalPress(), Key::F);
    in.feedKey(Key::F, false);
    in.feedKey(Key::E, true);
    in.feedKey(Key::W, true);
    in.beginFrame();
    EXPECT_FALSE(in.held(Key::E)) << "the old key no longer takes";
    EXPECT_TRUE(in.held(Key::W)) << "keys of no action pass as they are";
    EXPECT_EQ(in.physicalPress(), Key::E);
    // A new map lets go of what is held, so nothing stays stuck.
    in.setKeyMap(table().keyMap());
    in.beginFrame();
    EXPECT_FALSE(in.held(Key::W));
}

TEST(KeyBindingsTest, StoredTextRoundTripsIncludingASwapAndSkipsRubbish) {
    eng::KeyBindings b = table();
    // take goes by way of G because a key in use is refused: this frees E for drop, which frees Q
    // for take.
    ASSERT_EQ(b.bind("take", Key::G), "");
    ASSERT_EQ(b.bind("drop", Key::E), "");
    ASSERT_EQ(b.bind("take", Key::Q), "");   // a swap of the two defaults
    const std::string text = b.serialize();
    eng::KeyBindings again = table();
    // Bound one at a time over the defaults, either half of the swap would be refused, so load has
    // to cope with both together.
    again.load(text);
    EXPECT_EQ(again.keyOf("take"), Key::Q) << text;
    EXPECT_EQ(again.keyOf("drop"), Key::E);
    EXPECT_EQ(again.keyOf("jump"), Key::Space);
    // The table held the swap until now, so being at the defaults also shows that load does not
    // keep earlier bindings.
    again.load("take=no such key;;=e;ghost=f;drop=space;jump");
    EXPECT_TRUE(again.atDefaults()) << "nothing usable in it";
}

} // namespace
