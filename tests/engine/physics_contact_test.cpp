// Contacts between solid bodies: begin once, end once, forgotten without an
// event when a side is disabled, hidden or destroyed.
#include <gtest/gtest.h>

#include "engine/physics/physics_world.hpp"
#include "tests/support/test_world.hpp"

using namespace eng;
using testing_support::EventLog;
using testing_support::TestWorld;

namespace {

class PhysicsContactTest : public TestWorld {
protected:
    SceneObject* floor() { return box("Floor", {0, -0.5f, 0}, {20, 1, 20}, "lantai"); }
    /// A dynamic box `height` units above the floor's top, with an event log.
    SceneObject* droppedBox(const std::string& name, Vec3 at) {
        // `at` is the box's centre. With edges of 0.5 it rests on the floor, whose top is at 0,
        // with its centre at y = 0.25.
        SceneObject* b = box(name, at, {0.5f, 0.5f, 0.5f});
        b->add<RigidBody>();
        b->add<EventLog>();
        return b;
    }
};

TEST_F(PhysicsContactTest, BoxFallingOnFloorBeginsOneContactAndRestingDoesNotRepeatIt) {
    auto* floorLog = floor()->add<EventLog>();
    SceneObject* crate = droppedBox("Box", {0, 3, 0});
    // Long enough to land, settle and fall asleep. The logs are compared whole, so a second begin
    // or an end sent on falling asleep would fail the test.
    runSeconds(5);
    EXPECT_EQ(crate->get<EventLog>()->lines, std::vector<std::string>{"begin:Floor"});
    EXPECT_EQ(floorLog->lines, std::vector<std::string>{"begin:Box"});
    EXPECT_NEAR(crate->position().y, 0.25f, 0.02f) << "rests on the floor's top";
    EXPECT_TRUE(crate->get<RigidBody>()->isSleeping()) << "a body at rest sleeps, and keeps its contact";
}

TEST_F(PhysicsContactTest, ProductOnShelfSurfaceBeginsAndPushedOffEnds) {
    floor();
    // A shelf: a kinematic body with its surface as a child collider.
    SceneObject* shelf = scene().create("Shelf");
    shelf->tag = "rak";
    shelf->setPosition({0, 1, 0});
    // Kinematic, so the shelf hangs at its height without support and does not give way under the
    // product.
    shelf->add<RigidBody>()->isKinematic = true;
    auto* shelfLog = shelf->add<EventLog>();
    box("Back", {0, 1.5f, 0.6f}, {2, 1, 0.1f}, "Untagged", shelf);   // one body of two boxes
    SceneObject* surface = box("Surface", {0, 1, 0}, {2, 0.1f, 1}, "rakProduk", shelf);
    auto* surfaceLog = surface->add<EventLog>();
    SceneObject* product = droppedBox("Product", {0, 1.6f, 0});
    runSeconds(3);
    auto* log = product->get<EventLog>();
    EXPECT_EQ(log->lines, std::vector<std::string>{"begin:Surface"}) << "the other side is the collider's object";
    EXPECT_EQ(surfaceLog->lines, std::vector<std::string>{"begin:Product"});
    // The shelf object has no collider of its own; it hears the contact through the body it
    // carries, and only once.
    EXPECT_EQ(shelfLog->lines, std::vector<std::string>{"begin:Product"}) << "the body's object hears its child";

    // Thrown off up and sideways, clear of the surface's edge: sliding over
    // the edge it tips, and its corner may touch the edge again as it goes.
    product->get<RigidBody>()->setVelocity({5, 2, 0});
    // The surface ends at x = 1, so at 5 units a second the product's rear face passes the edge
    // after 1.25 units, about a quarter of a second. The rest of the time lets it come down on the
    // floor.
    runSeconds(3);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"begin:Surface", "end:Surface", "begin:Floor"}));
    EXPECT_EQ(surfaceLog->lines, (std::vector<std::string>{"begin:Product", "end:Product"}));
}

TEST_F(PhysicsContactTest, DisablingHidingOrDestroyingSendsNoEndEvent) {
    struct Case {
        const char* what;
        // The actions get the scene and both objects as arguments because restart() gives each
        // case a new world, so nothing could be bound when the table is made.
        void (*act)(Scene&, SceneObject& crate, SceneObject& floor);
    };
    const Case cases[] = {
        {"box collider disabled", [](Scene&, SceneObject& c, SceneObject&) { c.get<BoxCollider>()->enabled = false; }},
        {"box hidden", [](Scene&, SceneObject& c, SceneObject&) { c.setActive(false); }},
        {"box destroyed", [](Scene& s, SceneObject& c, SceneObject&) { s.destroy(&c); }},
        {"floor collider disabled", [](Scene&, SceneObject&, SceneObject& f) { f.get<BoxCollider>()->enabled = false; }},
        {"taken into the hand", [](Scene&, SceneObject& c, SceneObject&) {
             // All three writes come before the next step. Being kinematic, the box stays where it
             // is put instead of falling while its collider is off.
             c.get<BoxCollider>()->enabled = false;
             c.get<RigidBody>()->isKinematic = true;
             c.setPosition({0, 2, 0});
         }},
    };
    for (const Case& k : cases) {
        restart();
        SceneObject* f = floor();
        auto* floorLog = f->add<EventLog>();
        SceneObject* crate = droppedBox("Box", {0, 1, 0});
        runSeconds(2);
        // Checks that the contact exists before it is broken, so that a box that never landed is
        // not blamed on the action.
        ASSERT_EQ(floorLog->lines, std::vector<std::string>{"begin:Box"}) << k.what;
        k.act(scene(), *crate, *f);
        runSeconds(1);
        EXPECT_EQ(floorLog->lines, std::vector<std::string>{"begin:Box"}) << k.what;
        // In the destroyed case `crate` points to an object that is gone, so the scene is asked by
        // name before the pointer is used.
        if (scene().findByName("Box", true)) {
            EXPECT_EQ(crate->get<EventLog>()->lines, std::vector<std::string>{"begin:Floor"}) << k.what;
        }
    }
}

TEST_F(PhysicsContactTest, ReenabledColliderBeginsAgain) {
    floor();
    SceneObject* crate = droppedBox("Box", {0, 1, 0});
    runSeconds(2);
    crate->get<BoxCollider>()->enabled = false;
    // This step lets the physics see the collider off and forget the contact. Without it, off and
    // on would both fall between two steps and could pass unnoticed.
    step();
    crate->get<BoxCollider>()->enabled = true;
    runSeconds(1);
    EXPECT_EQ(crate->get<EventLog>()->lines, (std::vector<std::string>{"begin:Floor", "begin:Floor"}));
}

/// Hides, destroys or re-tags things from inside a contact handler.
struct Meddler : BehaviourOf<Meddler> {
    // Held as Ref and tested before use, since an object listed here may already be gone when a
    // later contact begins.
    std::vector<Ref<SceneObject>> hide, destroy;
    std::string retag;
    void onContactBegin(SceneObject& other) override {
        for (auto& h : hide)
            if (h) h->setActive(false);
        for (auto& d : destroy)
            if (d) world().destroy(d);
        if (!retag.empty()) other.tag = retag;
    }
};

TEST_F(PhysicsContactTest, HandlersThatHideDestroyOrRetagDoNotDisturbOtherEvents) {
    SceneObject* f = floor();
    auto* floorLog = f->add<EventLog>();
    // Three boxes land in the same step; they entered the scene in this order.
    SceneObject* first = droppedBox("A", {-2, 0.5f, 0});
    SceneObject* second = droppedBox("B", {0, 0.5f, 0});
    SceneObject* third = droppedBox("C", {2, 0.5f, 0});
    // A entered the scene first, so its handlers run before those of B and C, while the contacts
    // of those two are still waiting to be told.
    auto* meddler = first->add<Meddler>();
    meddler->hide.push_back(second);
    meddler->destroy.push_back(third);
    meddler->retag = "ubin";
    struct Heard : BehaviourOf<Heard> {   // outlives its object
        std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
        void onContactBegin(SceneObject& other) override { lines->push_back(other.name); }
    };
    // The shared pointer is copied out now because C, its EventLog and its Heard are destroyed
    // during the run; the copy keeps the lines readable.
    auto heardByThird = third->add<Heard>()->lines;
    runSeconds(1);
    EXPECT_EQ(second->get<EventLog>()->lines, std::vector<std::string>{}) << "hidden before its turn";
    EXPECT_EQ(*heardByThird, std::vector<std::string>{"Floor"}) << "destroyed this frame, still part of it";
    // Hiding B silences its contact on the floor's side too, whereas C's is still told to both
    // sides although its destruction was already asked for.
    EXPECT_EQ(floorLog->lines, (std::vector<std::string>{"begin:A", "begin:C"}));
    EXPECT_EQ(f->tag, "ubin");
    EXPECT_EQ(scene().findByName("C", true), nullptr);
}

} // namespace
