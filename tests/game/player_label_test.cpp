// The name and price label in front of the player.
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.hpp"
#include "game/player/DetectNama.hpp"
#include "game/player/namaInfo.hpp"
#include "tests/game/player_world.hpp"

using namespace game;
using testing_support::PlayerWorld;

namespace {

// Checks the label's text by moving bodies in and out of the box in front of the camera and
// reading the text once the world has stepped. The fixture builds ground and player and steps
// once, so each test starts after the rig's first frame. Bodies go 1.5 units along +z from the
// camera, which lies ahead only while the player keeps the yaw of 0 it was built with.
struct LabelTest : PlayerWorld {
    LabelTest() {
        ground();
        player();
        step();
    }
    /// A floating body that does not fall, away from the label box.
    eng::SceneObject* floating(const std::string& name) {
        eng::SceneObject* t = thing(name, "out", {10, 1.7f, 10});
        t->get<eng::RigidBody>()->useGravity = false;
        return t;
    }
    void moveIntoTheBox(eng::SceneObject* t) {
        t->setPosition(rig.camera->position() + eng::Vec3(0, 0, 1.5f));
        step(2);
    }
    void moveAway(eng::SceneObject* t) {
        t->setPosition({10, 1.7f, 10});
        step(2);
    }
    const std::string& label() { return rig.label->NamaInfo->text; }
};

TEST_F(LabelTest, NamedThingShowsNameAndPriceUntilABodyLeaves) {
    struct Case {
        const char* name;
        std::optional<std::string> price;
        const char* shown;
    };
    // The space after the name stays even without a price, so "Sapu" with no price must show as
    // "Sapu " and not "Sapu".
    for (const Case& c : {Case{"Roti", "$15", "Roti $15"}, Case{"Sapu", std::nullopt, "Sapu "}}) {
        eng::SceneObject* t = floating("Named");
        auto* info = t->add<namaInfo>();
        info->namaObject = c.name;
        info->harga = c.price;
        step();
        moveIntoTheBox(t);
        EXPECT_EQ(label(), c.shown);
        moveAway(t);
        EXPECT_EQ(label(), "");
        scene().destroy(t);
        step();
    }
}

TEST_F(LabelTest, UnnamedBodyEnteringLeavesTheLabelAlone) {
    // Planted by hand, so any clearing or rewriting on entry would show.
    rig.label->NamaInfo->text = "Roti $15";
    eng::SceneObject* t = floating("Plain");
    step();
    moveIntoTheBox(t);
    EXPECT_EQ(label(), "Roti $15");
}

TEST_F(LabelTest, WallsTheBoxBrushesPastLeaveTheLabelAlone) {
    rig.label->NamaInfo->text = "Roti $15";
    // The wall spans z 2.4 to 2.6; taking it to z = 30 afterwards covers its leaving as well as
    // its entering.
    solid("Wall", "tembok", {0, 1.5f, 2.5f}, {4, 3, 0.2f});   // across the box
    step(2);
    scene().findByName("Wall")->setPosition({0, 1.5f, 30});
    step(2);
    EXPECT_EQ(label(), "Roti $15");
}

TEST_F(LabelTest, LabelBoxTakesItsOwnTriggerBoxAtTheFirstFrame) {
    EXPECT_EQ(rig.label->detek.get(), rig.label->object()->get<eng::BoxCollider>());
}

} // namespace
