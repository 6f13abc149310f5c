// SDL events become the engine's input: keys, buttons, look axes, touches.
#include <gtest/gtest.h>

#include "app/window/input_feed.hpp"

namespace {

using frontend::InputFeed;

// Hand-made SDL events go into the input feed, and the outcome is read from the engine's input,
// without opening a window. Small builders fill in a few event fields and leave the rest zero. The
// fixture sends each event with an optional capture and a mouse-look flag, then ends the feed's
// frame and begins the input's next one. Tests read the input's state after that step, so pressed,
// held and released follow frames rather than single events.
SDL_Event key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

SDL_Event mouseButton(uint8_t button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    return e;
}

// As in SDL, positions and movements are fractions of the screen with y pointing down, so a
// negative `dy` is a move upwards.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, float dx = 0, float dy = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.dx = dx;
    e.tfinger.dy = dy;
    return e;
}

class InputFeedTest : public ::testing::Test {
protected:
    // The size has to be known before events arrive: finger fractions are scaled by it, and y is
    // flipped against the height of 500.
    InputFeedTest() { feed.setScreenSize(1000, 500); }
    void send(const SDL_Event& e, InputFeed::Capture capture = {}, bool mouseLook = true) { feed.handle(e, capture, mouseLook); }
    /// The engine's next frame sees what was fed.
    void nextFrame() {
        feed.finishFrame();
        input.beginFrame();
    }
    eng::Input input;
    // Bound to `input`, which therefore has to be declared first.
    InputFeed feed{input};
};

TEST_F(InputFeedTest, KeysAndMouseButtonsArriveAsEngineKeys) {
    const struct { SDL_Event down, up; eng::Key key; } cases[] = {
        {key(SDL_SCANCODE_W, true), key(SDL_SCANCODE_W, false), eng::Key::W},
        {key(SDL_SCANCODE_SPACE, true), key(SDL_SCANCODE_SPACE, false), eng::Key::Space},
        {key(SDL_SCANCODE_LSHIFT, true), key(SDL_SCANCODE_LSHIFT, false), eng::Key::LeftShift},
        {key(SDL_SCANCODE_LCTRL, true), key(SDL_SCANCODE_LCTRL, false), eng::Key::LeftControl},
        {key(SDL_SCANCODE_ESCAPE, true), key(SDL_SCANCODE_ESCAPE, false), eng::Key::Escape},
        {key(SDL_SCANCODE_GRAVE, true), key(SDL_SCANCODE_GRAVE, false), eng::Key::BackQuote},
        {key(SDL_SCANCODE_HOME, true), key(SDL_SCANCODE_HOME, false), eng::Key::Home},
        {mouseButton(SDL_BUTTON_LEFT, true), mouseButton(SDL_BUTTON_LEFT, false), eng::Key::Mouse0},
        {mouseButton(SDL_BUTTON_RIGHT, true), mouseButton(SDL_BUTTON_RIGHT, false), eng::Key::Mouse1},
        {mouseButton(SDL_BUTTON_MIDDLE, true), mouseButton(SDL_BUTTON_MIDDLE, false), eng::Key::Mouse2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(eng::keyName(c.key));
        send(c.down);
        nextFrame();
        EXPECT_TRUE(input.pressed(c.key));
        // A frame without new events: the press lasts for one frame, but the key stays held until
        // its up event.
        nextFrame();
        EXPECT_TRUE(input.held(c.key));
        EXPECT_FALSE(input.pressed(c.key));
        send(c.up);
        nextFrame();
        EXPECT_TRUE(input.released(c.key));
    }
}

TEST_F(InputFeedTest, MovementKeysDriveTheAxesAndSpaceJumps) {
    send(key(SDL_SCANCODE_W, true));
    // An arrow key drives this axis and a letter the other, so both kinds of movement key are
    // covered.
    send(key(SDL_SCANCODE_LEFT, true));
    send(key(SDL_SCANCODE_SPACE, true));
    nextFrame();
    EXPECT_EQ(input.axis("Vertical"), 1);
    EXPECT_EQ(input.axis("Horizontal"), -1);
    EXPECT_TRUE(input.buttonPressed("Jump"));
}

TEST_F(InputFeedTest, KeyRepeatsAndKeysTheGameNeverReadsAreIgnored) {
    SDL_Event repeat = key(SDL_SCANCODE_E, true);
    // SDL marks the key-downs the system sends while a key stays down. No first press came before
    // this one, so E could only be held if the repeat were taken for a press.
    repeat.key.repeat = 1;
    send(repeat);
    send(key(SDL_SCANCODE_F12, true));
    nextFrame();
    EXPECT_FALSE(input.held(eng::Key::E));
    EXPECT_EQ(frontend::keyForScancode(SDL_SCANCODE_F12), eng::Key::None);
}

TEST_F(InputFeedTest, TheInterfaceHoldsBackPressesButNeverReleases) {
    send(key(SDL_SCANCODE_E, true));
    send(mouseButton(SDL_BUTTON_LEFT, true));
    nextFrame();
    const InputFeed::Capture typing{true, true};
    send(key(SDL_SCANCODE_Q, true), typing);
    send(mouseButton(SDL_BUTTON_RIGHT, true), typing);
    // These two went down before the capture began. If their releases were held back as well, they
    // would stay held after the player let go.
    send(key(SDL_SCANCODE_E, false), typing);
    send(mouseButton(SDL_BUTTON_LEFT, false), typing);
    nextFrame();
    EXPECT_FALSE(input.held(eng::Key::Q));
    EXPECT_FALSE(input.held(eng::Key::Mouse1));
    EXPECT_FALSE(input.held(eng::Key::E));
    EXPECT_FALSE(input.held(eng::Key::Mouse0));
}

TEST_F(InputFeedTest, MouseMotionLooksOnlyWhileTheCursorIsLocked) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 100;
    motion.motion.xrel = 30;
    motion.motion.yrel = -10;   // the mouse moved up
    send(motion, {}, true);
    send(motion, {}, true);
    nextFrame();
    // Motion within a frame adds up: 2 * 30 = 60 across. SDL counts y downwards, so two moves of
    // -10 become +20.
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 60 * frontend::kMouseAxisPerPixel);
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 20 * frontend::kMouseAxisPerPixel);
    // Bottom-left origin, y upwards.
    EXPECT_EQ(input.mousePosition(), eng::Vec2(100, 400));

    // The same motion with the cursor free adds nothing, and the 60 and 20 of the earlier frame
    // are gone too.
    send(motion, {}, false);
    nextFrame();
    EXPECT_EQ(input.axis("Mouse X"), 0);
    EXPECT_EQ(input.axis("Mouse Y"), 0);
}

TEST_F(InputFeedTest, TouchesCarryFingerIdsPhasesAndPixelPositions) {
    send(finger(SDL_FINGERDOWN, 901, 0.25f, 0.5f));
    send(finger(SDL_FINGERDOWN, 902, 0.75f, 0.2f));
    nextFrame();
    ASSERT_EQ(input.touches().size(), 2u);
    // SDL's own ids, 901 and 902, are replaced by small numbers handed out from 0.
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    EXPECT_EQ(input.touches()[1].fingerId, 1);
    EXPECT_EQ(input.touches()[0].phase, eng::TouchPhase::Began);
    // x is 0.75 * 1000 = 750, and y, flipped to count from the bottom, is (1 - 0.2) * 500 = 400.
    EXPECT_EQ(input.touches()[1].position, eng::Vec2(750, 400));

    // The second finger drags to the right and up; the first stays still.
    send(finger(SDL_FINGERMOTION, 902, 0.8f, 0.1f, 0.05f, -0.1f));
    nextFrame();
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(input.touches()[0].phase, eng::TouchPhase::Stationary);
    EXPECT_EQ(input.touches()[1].phase, eng::TouchPhase::Moved);
    // The movement is scaled and flipped in the same way: 0.05 * 1000 = 50 and 0.1 * 500 = 50
    // upwards.
    EXPECT_EQ(input.touches()[1].deltaPosition, eng::Vec2(50, 50));

    // The first lifts: reported once as ended, then gone; its id is free again.
    send(finger(SDL_FINGERUP, 901, 0.25f, 0.5f));
    nextFrame();
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(input.touches()[0].phase, eng::TouchPhase::Ended);
    nextFrame();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].fingerId, 1);
    send(finger(SDL_FINGERDOWN, 903, 0.1f, 0.1f));
    nextFrame();
    ASSERT_EQ(input.touches().size(), 2u);
    // The new finger takes the freed 0 but joins the end of the list; the finger still down keeps
    // its 1.
    EXPECT_EQ(input.touches()[1].fingerId, 0);
}

TEST_F(InputFeedTest, LosingFocusReleasesEveryKey) {
    send(key(SDL_SCANCODE_W, true));
    send(mouseButton(SDL_BUTTON_LEFT, true));
    nextFrame();
    // Once the window has lost the focus, the key's up event may go elsewhere, so the loss itself
    // has to release what is held.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    send(focus);
    nextFrame();
    EXPECT_FALSE(input.held(eng::Key::W));
    EXPECT_FALSE(input.held(eng::Key::Mouse0));
}

} // namespace
