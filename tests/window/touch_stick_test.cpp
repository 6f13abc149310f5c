// The phone's floating stick, drawn where the walking finger is: the ring
// where it landed, the knob where it is now, kept within the ring.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/window/frontend.hpp"
#include "app/window/game_window.hpp"
#include "app/window/render_target.hpp"
#include "app/window/resident_libraries.hpp"
#include "app/window/touch_stick.hpp"
#include "game/player/PlayerController.hpp"
#include "tests/support/test_session.hpp"
#include "tests/support/test_world.hpp"

namespace {

class TouchStickTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        stick = spawn<game::PlayerController>("Pemain");
        step();   // its first frame: the dead zone of a divisor of 0 is none
    }
    game::PlayerController* stick = nullptr;
};

TEST_F(TouchStickTest, TheRingStandsWhereTheFingerLandedAndTheKnobFollowsWithinIt) {
    const glm::vec2 screen{1280, 720};
    EXPECT_FALSE(frontend::touchStick(nullptr, screen, screen).shown);
    EXPECT_FALSE(frontend::touchStick(stick, screen, screen).shown) << "no walking finger";

    stick->leftFingerId = 0;
    stick->moveTouchStartPosition = {200, 200};   // pixels from the bottom left
    stick->moveInputDeadZone = 36 * 36;
    struct Case { glm::vec2 drag; glm::vec2 display; glm::vec2 base, knob; float radius; };
    for (Case c : {Case{{30, 40}, {1280, 720}, {200, 520}, {230, 480}, 70},
                   Case{{0, 500}, {1280, 720}, {200, 520}, {200, 450}, 70},        // held at the ring
                   Case{{30, 40}, {2560, 1440}, {400, 1040}, {460, 960}, 140}}) { // a display twice the size
        SCOPED_TRACE(c.drag.y);
        stick->moveInput = c.drag;
        const frontend::StickPicture s = frontend::touchStick(stick, screen, c.display);
        ASSERT_TRUE(s.shown);
        EXPECT_NEAR(s.base.x, c.base.x, 1e-3f);
        EXPECT_NEAR(s.base.y, c.base.y, 1e-3f);
        EXPECT_NEAR(s.knob.x, c.knob.x, 1e-3f);
        EXPECT_NEAR(s.knob.y, c.knob.y, 1e-3f);
        EXPECT_FLOAT_EQ(s.radius, c.radius);
        EXPECT_FLOAT_EQ(s.deadZone, 36 * c.display.y / 720);
    }
    stick->object()->setActive(false);
    EXPECT_FALSE(frontend::touchStick(stick, screen, screen).shown) << "the player waits hidden";
}

// The window itself, on an offscreen context: a finger on the left half of
// the phone town draws the stick under it, and lifting it takes it away.
TEST(TouchStickWindow, AFingerOnTheLeftHalfDrawsTheStickWhereItIs) {
    constexpr glm::ivec2 kSize{1280, 720};
    frontend::WindowConfig config;
    config.hidden = true;
    config.needsDisplay = false;
    std::string error;
    auto window = frontend::GameWindow::open(config, error);
    ASSERT_NE(window, nullptr) << "no OpenGL context (SDL_VIDEODRIVER=offscreen expected): " << error;
    frontend::keepLoadedLibrariesResident();
    {
        testing_support::TempFolder data;
        game::Session session(testing_support::phoneOptions(data.path(), game::PhoneRig::FirstPerson));
        auto front = frontend::Frontend::create(*window, session, error);
        ASSERT_NE(front, nullptr) << error;
        frontend::RenderTarget picture(GL_RGBA8, true);
        std::vector<unsigned char> pixels(static_cast<size_t>(kSize.x * kSize.y * 4));
        auto frame = [&](const SDL_Event* e) {
            if (e) front->handleEvent(*e);
            front->beforeFrame();
            session.step();
            picture.bind(kSize);
            front->drawPicture(picture.framebuffer(), kSize, 0.02f, kSize);
            front->runRequests();
            glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer());
            glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        };
        // The knob's colour at a display point (y down) in the last picture.
        auto at = [&](int x, int y) {
            const size_t i = static_cast<size_t>(((kSize.y - 1 - y) * kSize.x + x) * 4);
            return std::array<int, 3>{pixels[i], pixels[i + 1], pixels[i + 2]};
        };
        auto finger = [&](Uint32 type, float x, float y) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.windowID = SDL_GetWindowID(window->sdl());
            e.tfinger.touchId = 1;
            e.tfinger.fingerId = 7;
            e.tfinger.x = x;
            e.tfinger.y = y;
            e.tfinger.pressure = 1;
            return e;
        };
        for (int i = 0; i < 3; ++i) frame(nullptr);
        ASSERT_TRUE(session.console().execute("press TombolPlay").ok);
        for (int i = 0; i < 3; ++i) frame(nullptr);

        const int x = 320, y = 540;   // a quarter across, three quarters down
        const auto before = at(x, y);
        const SDL_Event down = finger(SDL_FINGERDOWN, 0.25f, 0.75f);
        frame(&down);
        frame(nullptr);
        ASSERT_NE(game::PlayerController::instance->leftFingerId, -1) << "the controller took the walking finger";
        const auto knob = at(x, y);
        EXPECT_GT(knob[0] + knob[1] + knob[2], before[0] + before[1] + before[2] + 150) << "a light knob under the finger";

        const SDL_Event up = finger(SDL_FINGERUP, 0.25f, 0.75f);
        frame(&up);
        frame(nullptr);
        const auto after = at(x, y);
        EXPECT_LT(std::abs(after[0] - before[0]) + std::abs(after[1] - before[1]) + std::abs(after[2] - before[2]), 60)
            << "gone with the finger";
    }
    window.reset();
    SDL_Quit();
}

} // namespace
