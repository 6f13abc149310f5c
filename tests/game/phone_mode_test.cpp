// The town on the phone's controls: touch events walk and turn the player,
// the on-screen buttons reach the hand, and each rig puts the main camera
// where its mode says.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "game/core/tags.hpp"
#include "game/player/PlayerController.hpp"
#include "game/player/PlayerMovement.hpp"
#include "game/player/PlayerRayCast.hpp"
#include "game/session.hpp"
#include "game/shell/MenuSystem.hpp"
#include "game/town/touch_rigs.hpp"
#include "tests/support/test_session.hpp"

namespace {

using eng::TouchPhase;

class PhoneTown {
public:
    explicit PhoneTown(game::PhoneRig rig) : session_(testing_support::phoneOptions(data_.path(), rig)) {
        frames(2);
        EXPECT_TRUE(session_.console().execute("press TombolPlay").ok);
        frames(2);
    }
    eng::Scene& scene() { return session_.scene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) session_.step();
    }
    eng::Console::Result console(const std::string& line) { return session_.console().execute(line); }
    eng::SceneObject& body() { return *scene().findByName("Player"); }
    void touch(int id, eng::Vec2 at, TouchPhase phase, eng::Vec2 delta = {0, 0}) {
        scene().input().setTouches({eng::Touch{id, at, delta, phase}});
        frames(1);
    }

private:
    testing_support::TempFolder data_;
    game::Session session_;
};

TEST(PhoneModeTown, TouchesWalkAndTurnThePlayerAndButtonsReachTheHand) {
    PhoneTown town(game::PhoneRig::FirstPerson);
    auto& scene = town.scene();
    EXPECT_EQ(scene.app().platform, "Phone");
    EXPECT_FALSE(scene.findFirst<game::PlayerRayCast>()->modePC);
    EXPECT_TRUE(scene.app().cursorVisible) << "the phone keeps the cursor free";

    // A right-half drag turns the body.
    const float yaw = town.body().eulerAngles().y;
    town.touch(0, {1000, 360}, TouchPhase::Began);
    town.touch(0, {1100, 360}, TouchPhase::Moved, {100, 0});
    town.touch(0, {1100, 360}, TouchPhase::Ended);
    EXPECT_GT(std::abs(town.body().eulerAngles().y - yaw), 1);

    // A left-half drag upwards walks forward.
    const eng::Vec3 start = town.body().position();
    const eng::Vec3 ahead = town.body().forward();
    town.touch(1, {200, 200}, TouchPhase::Began);
    town.touch(1, {200, 320}, TouchPhase::Moved, {0, 120});
    town.frames(30);
    town.touch(1, {200, 320}, TouchPhase::Ended);
    EXPECT_GT(glm::dot(town.body().position() - start, ahead), 2);

    // The hand's buttons: a press is the hand's own operation.
    for (const char* name : {"TombolAmbil", "TombolPasang", "TombolTaruh", "TombolLempar", "TombolPutar"})
        EXPECT_TRUE(town.console("press " + std::string(name)).ok) << name;
}

TEST(PhoneModeTown, NoButtonOfThePlayScreenLiesOnAnother) {
    // With everything of play shown (the bought broom's button, the save
    // button), each button keeps a place of its own beside the hand's column.
    PhoneTown town(game::PhoneRig::FirstPerson);
    auto& scene = town.scene();
    for (const char* name : {"PelBTN", "TombolSimpan"}) scene.findByName(name, true)->setActive(true);
    std::vector<const eng::Button*> buttons;
    for (const char* page : {"UiControl", "PlayerInterface"}) {
        std::vector<eng::Button*> found;
        scene.findByName(page, true)->getAllInChildren(found, false);
        buttons.insert(buttons.end(), found.begin(), found.end());
    }
    ASSERT_GE(buttons.size(), 9u);
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const eng::UiRect& a = buttons[i]->rect;
            const eng::UiRect& b = buttons[j]->rect;
            EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
                << buttons[i]->object()->name << " lies on " << buttons[j]->object()->name;
        }
}

TEST(PhoneModeTown, EachRigPutsTheMainCameraWhereItsModeSays) {
    struct Case { game::PhoneRig rig; const char* mainCamera; float physicsStep; };
    float firstImpulse = -1;
    // One town after another: each one's controller is the instance, never destroyed as a second one.
    for (Case c : {Case{game::PhoneRig::FirstPerson, "Main Camera", 0.02f}, Case{game::PhoneRig::ThirdPerson, "TPCamera", 0.02f},
                   Case{game::PhoneRig::RigidBody, "Main Camera", 1.0f / 60}}) {
        PhoneTown town(c.rig);
        auto& scene = town.scene();
        if (c.rig != game::PhoneRig::RigidBody) {
            ASSERT_NE(scene.findFirst<game::PlayerController>(), nullptr);
            EXPECT_EQ(game::PlayerController::instance.get(), scene.findFirst<game::PlayerController>());
        }
        auto* main = scene.findFirstWithTag(game::tags::MainCamera);
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->name, c.mainCamera);
        EXPECT_EQ(scene.findWithTag(game::tags::MainCamera).size(), 1u);
        EXPECT_NEAR(scene.time().fixedDeltaTime(), c.physicsStep, 1e-6);
        // The throw is one push for one step: the same push over the step gives the same flight.
        const float impulse = scene.findFirst<game::PlayerRayCast>()->kekuatanLempar * scene.time().fixedDeltaTime();
        if (firstImpulse < 0) firstImpulse = impulse;
        EXPECT_NEAR(impulse, firstImpulse, 1e-3);
        if (c.rig != game::PhoneRig::RigidBody) continue;
        // The mover: the look axes turn its pivot, the keys walk it over the town's ground.
        auto* mover = scene.findFirst<game::PlayerMovement>();
        ASSERT_NE(mover, nullptr);
        EXPECT_EQ(mover->_rigidbody->constraints & eng::RigidBody::FreezeRotation, eng::RigidBody::FreezeRotation);
        scene.input().setAxisOverride("X", 10);
        town.frames(1);
        scene.input().setAxisOverride("X", 0);
        EXPECT_FLOAT_EQ(mover->_mouseLookX, 40);
        const eng::Vec3 start = town.body().position();
        scene.input().setAxisOverride("Vertical", 1);
        town.frames(60);
        scene.input().setAxisOverride("Vertical", {});
        EXPECT_GT(glm::distance(town.body().position(), start), 2);
        EXPECT_NEAR(town.body().position().y, start.y, 0.5) << "it stays on the ground";
    }
}

TEST(PhoneModeTown, TheSettingsLookSpeedTurnsEachTouchRigFasterOrSlower) {
    // How far one 100-pixel drag (or 10 units of the look axis) turns the view at a look speed.
    for (game::PhoneRig rig : {game::PhoneRig::FirstPerson, game::PhoneRig::RigidBody}) {
        SCOPED_TRACE(game::phoneRigName(rig));
        PhoneTown town(rig);
        auto& scene = town.scene();
        auto turn = [&] {
            if (auto* mover = scene.findFirst<game::PlayerMovement>()) {
                const float before = mover->_mouseLookX;
                scene.input().setAxisOverride("X", 10);
                town.frames(1);
                scene.input().setAxisOverride("X", 0);
                return mover->_mouseLookX - before;
            }
            // The landing frame turns by the last drag's look input still: measure the drag alone.
            town.touch(0, {1000, 360}, TouchPhase::Began);
            const float before = town.body().eulerAngles().y;
            town.touch(0, {1100, 360}, TouchPhase::Moved, {100, 0});
            const float after = town.body().eulerAngles().y;
            town.touch(0, {1100, 360}, TouchPhase::Ended);
            return after - before;
        };
        const float atDefault = turn();
        ASSERT_GT(atDefault, 0);
        scene.findFirst<game::MenuSystem>()->klik50();   // twice the default look speed
        town.frames(2);
        EXPECT_NEAR(turn(), 2 * atDefault, 0.01f * atDefault) << "the preset";
        auto* slider = scene.findByName("SliderSensitivitas", true)->get<eng::Slider>();
        EXPECT_FLOAT_EQ(slider->value, 4) << "the slider shows the preset, so it holds";
        slider->value = 1;   // half the default, as a drag of the slider sets it
        town.frames(2);
        EXPECT_NEAR(turn(), atDefault / 2, 0.01f * atDefault) << "the slider";
    }
}

TEST(PhoneModeTown, TheConsoleAimsEachTouchRigWhereTheMainCameraLooks) {
    for (game::PhoneRig rig : {game::PhoneRig::FirstPerson, game::PhoneRig::ThirdPerson, game::PhoneRig::RigidBody}) {
        SCOPED_TRACE(game::phoneRigName(rig));
        PhoneTown town(rig);
        const auto aimed = town.console("player aim 30 20");
        ASSERT_TRUE(aimed.ok) << aimed.text;
        EXPECT_NE(aimed.text.find("yaw=30"), std::string::npos) << aimed.text;
        EXPECT_NE(aimed.text.find("pitch=20"), std::string::npos) << aimed.text;
        town.frames(2);   // the rig's own steps keep the aim
        const eng::Vec3 view = town.scene().findFirstWithTag(game::tags::MainCamera)->forward();
        EXPECT_NEAR(std::atan2(view.x, view.z) * 57.29578f, 30, 0.5f);
        EXPECT_NEAR(-std::asin(view.y) * 57.29578f, 20, 0.5f) << "looking down";
        EXPECT_NE(town.console("player aim 0 200").text.find("pitch=90"), std::string::npos) << "within the look limit";
    }
}

} // namespace
