// Between changes of the tree the physics sync visits only the objects
// written, shown or hidden since its last pass (and what lies below them),
// plus bodies given pushes; a setting written anywhere makes it read every
// record. Whatever changed must still be seen by the next query, and the
// world must come out exactly as if every pass had read everything.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/physics_world.hpp"
#include "engine/replay/world_checksum.hpp"
#include "game/session.hpp"
#include "tests/support/test_session.hpp"
#include "tests/support/test_world.hpp"

using namespace eng;

namespace {

class PhysicsChangeSyncTest : public testing_support::TestWorld {
protected:
    /// A shelf object without a collider of its own and, below it, a board
    /// 5 units ahead of the origin; a few passes run so that the next one
    /// visits only what changes.
    void build() {
        shelf = scene().create("Rak");
        board = box("Papan", {0, 0, 5}, {1, 1, 1}, "Untagged", shelf);
        box("Tembok", {20, 0, 30}, {1, 1, 1});
        settle();
    }
    void settle() {
        ray();
        step(2);
        ray();
    }
    std::optional<RaycastHit> ray(Vec3 from = {0, 0, 0}) { return scene().physics().raycast(from, {0, 0, 1}, 50); }
    /// The distance to the board along the ray from `from`, or -1 when the ray misses it.
    float boardAt(Vec3 from = {0, 0, 0}) {
        auto hit = ray(from);
        return hit && hit->object == board ? hit->distance : -1;
    }

    SceneObject* shelf = nullptr;
    SceneObject* board = nullptr;
};

TEST_F(PhysicsChangeSyncTest, WhatChangedIsSeenByTheNextQuery) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        Vec3 from;
        float distance;
    };
    const Case cases[] = {
        {"the parent moved", [this] { shelf->setLocalPosition({10, 0, 0}); }, {10, 0, 0}, 4.5f},
        {"the parent turned", [this] { shelf->setLocalEulerAngles({0, 90, 0}); }, {0, 0, 0}, -1},
        {"the parent scaled", [this] { shelf->setLocalScale({1, 1, 2}); }, {0, 0, 0}, 9},
        {"the board moved", [this] { board->setPosition({0, 0, 8}); }, {0, 0, 0}, 7.5f},
        {"its size", [this] { board->get<BoxCollider>()->size = Vec3{1, 1, 5}; }, {0, 0, 0}, 2.5f},
        {"its centre", [this] { board->get<BoxCollider>()->center = Vec3{0, 0, -2}; }, {0, 0, 0}, 2.5f},
        {"disabled", [this] { board->get<BoxCollider>()->enabled = false; }, {0, 0, 0}, -1},
        {"made a trigger",
         [this] {
             scene().physics().queriesHitTriggers = false;
             board->get<BoxCollider>()->isTrigger = true;
         },
         {0, 0, 0}, -1},
        {"the parent hidden", [this] { shelf->setActive(false); }, {0, 0, 0}, -1},
        {"hidden and shown again",
         [this] {
             shelf->setActive(false);
             ray();
             shelf->setActive(true);
         },
         {0, 0, 0}, 4.5f},
        {"moved and moved back",
         [this] {
             shelf->setLocalPosition({10, 0, 0});
             shelf->setLocalPosition({0, 0, 0});
         },
         {0, 0, 0}, 4.5f},
        // Objects without colliders made, re-parented and destroyed change
        // nothing the sync keeps; what carries colliders is still followed.
        {"a label made below the board, then the shelf moved",
         [this] {
             scene().create("Label", board);
             ray();
             shelf->setLocalPosition({10, 0, 0});
         },
         {10, 0, 0}, 4.5f},
        {"an effect destroyed, a label moved under the shelf, then the board moved",
         [this] {
             scene().destroy(scene().create("Efek"));
             SceneObject* label = scene().create("Label");
             step(1);
             label->setParent(shelf, false);
             ray();
             board->setPosition({0, 0, 8});
         },
         {0, 0, 0}, 7.5f},
        {"the board put under a parent that stands elsewhere",
         [this] {
             SceneObject* other = scene().create("Rak2");
             other->setLocalPosition({10, 0, 0});
             ray();
             board->setParent(other, false);
         },
         {10, 0, 0}, 4.5f},
        {"the shelf put under a parent that stands elsewhere",
         [this] {
             SceneObject* aisle = scene().create("Lorong");
             aisle->setLocalPosition({10, 0, 0});
             ray();
             shelf->setParent(aisle, false);
         },
         {10, 0, 0}, 4.5f},
    };
    for (const Case& c : cases) {
        restart();
        build();
        ASSERT_NEAR(boardAt(), 4.5f, 1e-3f);
        c.apply();
        const float seen = boardAt(c.from);
        if (c.distance < 0) EXPECT_EQ(seen, -1) << c.change;
        else EXPECT_NEAR(seen, c.distance, 1e-3f) << c.change;
        // The step's pass and those after it agree.
        step(1);
        const float later = boardAt(c.from);
        if (c.distance < 0) EXPECT_EQ(later, -1) << c.change << ", after a step";
        else EXPECT_NEAR(later, c.distance, 1e-3f) << c.change << ", after a step";
    }
}

// A root object carrying a kinematic body and its box (a volume of its own,
// as a walker's, or a solid part of the body), moved every pass as walkers
// are: a pass that finds only its pose new places it straight from the
// pose, so whatever else changed with the move must still be taken.
TEST_F(PhysicsChangeSyncTest, AMovingBodyTakesWhatChangedWithItsMove) {
    struct Case {
        const char* change;
        std::function<void(SceneObject&)> apply;
        float distance;   ///< along the ray from the origin, -1: missed
    };
    const Case cases[] = {
        {"moved only", [](SceneObject&) {}, 7.5f},
        {"resized", [](SceneObject& o) { o.get<BoxCollider>()->size = Vec3{1, 1, 3}; }, 6.5f},
        {"its centre shifted", [](SceneObject& o) { o.get<BoxCollider>()->center = Vec3{0, 0, -2}; }, 5.5f},
        {"scaled", [](SceneObject& o) { o.setLocalScale({1, 1, 5}); }, 5.5f},
        {"disabled", [](SceneObject& o) { o.get<BoxCollider>()->enabled = false; }, -1},
        {"hidden", [](SceneObject& o) { o.setActive(false); }, -1},
        {"a volume made solid or a solid a volume",
         [](SceneObject& o) { o.get<BoxCollider>()->isTrigger = !o.get<BoxCollider>()->isTrigger; }, 7.5f},
        {"made dynamic", [](SceneObject& o) { o.get<RigidBody>()->isKinematic = false; }, 7.5f},
    };
    for (bool volume : {true, false})
        for (const Case& c : cases) {
            restart();
            SceneObject* cart = box("Gerobak", {0, 0, 5});
            cart->get<BoxCollider>()->isTrigger = volume;
            auto* body = cart->add<RigidBody>();
            body->isKinematic = true;
            body->useGravity = false;
            for (float z : {5.2f, 5.4f, 5.6f}) {   // a few moves, so that the next pass visits only the cart
                cart->setPosition({0, 0, z});
                ray();
                step(1);
            }
            cart->setPosition({0, 0, 8});
            c.apply(*cart);
            const std::string what = std::string(volume ? "a volume " : "a solid ") + c.change;
            auto hit = ray();
            const float seen = hit && hit->object == cart ? hit->distance : -1;
            if (c.distance < 0) EXPECT_EQ(seen, -1) << what;
            else EXPECT_NEAR(seen, c.distance, 1e-3f) << what;
            // The next move places it as a pass reading everything would.
            cart->setPosition({0, 0, 9});
            hit = ray();
            const float later = hit && hit->object == cart ? hit->distance : -1;
            if (c.distance < 0) EXPECT_EQ(later, -1) << what << ", moved on";
            else EXPECT_NEAR(later, c.distance + 1, 1e-3f) << what << ", moved on";
        }
}

// Colliders and bodies that come and go take and leave record slots of
// their own between full passes: the next query sees each as it is.
TEST_F(PhysicsChangeSyncTest, WhatCameAndWentIsSeenByTheNextQuery) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        float distance;           ///< to the first hit along the ray from the origin, -1: missed
        const char* body;         ///< the hit's body object, or "" for none
    };
    auto kinematic = [](SceneObject* o) {
        auto* rb = o->add<RigidBody>();
        rb->isKinematic = true;
        return rb;
    };
    const Case cases[] = {
        {"a body added to the board's parent", [&] { kinematic(shelf); }, 4.5f, "Rak"},
        {"a box made in front of the board", [&] { box("Kotak", {0, 0, 3}, {1, 1, 1}, "Untagged", shelf); }, 2.5f, ""},
        {"a box made under a body",
         [&] {
             kinematic(shelf);
             ray();
             box("Kotak", {0, 0, 3}, {1, 1, 1}, "Untagged", shelf);
         },
         2.5f, "Rak"},
        {"a box under a body destroyed",
         [&] {
             kinematic(shelf);
             SceneObject* front = box("Kotak", {0, 0, 3}, {1, 1, 1}, "Untagged", shelf);
             ray();
             step(1);
             scene().destroy(front);
             step(1);
         },
         4.5f, "Rak"},
        {"the board destroyed and another made behind it",
         [&] {
             scene().destroy(board);
             step(1);
             box("Papan2", {0, 0, 8}, {1, 1, 1}, "Untagged", shelf);
         },
         7.5f, ""},
    };
    for (const Case& c : cases) {
        restart();
        build();
        c.apply();
        for (int pass = 0; pass < 2; ++pass) {   // this query's pass, then a step's and the next query's
            auto hit = ray();
            const std::string what = std::string(c.change) + (pass ? ", after a step" : "");
            if (c.distance < 0) {
                EXPECT_FALSE(hit) << what;
                continue;
            }
            ASSERT_TRUE(hit) << what;
            EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << what;
            EXPECT_EQ(hit->rigidBody ? hit->rigidBody->object()->name : "", c.body) << what;
            step(1);
        }
    }
}

TEST_F(PhysicsChangeSyncTest, BodiesAtRestTakePushesAndCarryTheirChildren) {
    box("Lantai", {0, -0.5f, 0}, {40, 1, 40});
    SceneObject* crate = box("Peti", {0, 0.5f, 0});
    crate->add<RigidBody>();
    SceneObject* lid = box("Tutup", {0, 1.5f, 0}, {1, 0.2f, 1}, "Untagged", crate);
    lid->get<BoxCollider>()->isTrigger = true;
    runSeconds(3);
    ASSERT_TRUE(crate->get<RigidBody>()->isSleeping()) << "the crate comes to rest";
    // A push alone, nothing written: the sleeping body still takes it.
    crate->get<RigidBody>()->addForce({0, 0, 6}, ForceMode::VelocityChange);
    runSeconds(1);
    EXPECT_GT(crate->position().z, 2) << "the pushed crate slid";
    // The trigger on its child went along with what the body wrote back.
    auto hit = scene().physics().raycast({0, 1.5f, crate->position().z - 5}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, lid);
}

TEST_F(PhysicsChangeSyncTest, AnObjectWrittenAndDestroyedBeforeTheNextPassIsForgotten) {
    SceneObject* crate = box("Peti", {0, 0, 5});
    box("Tembok", {0, 0, 9});
    step(2);
    crate->setLocalPosition({0, 0, 6});
    scene().destroy(crate);
    step(2);
    auto hit = scene().physics().raycast({0, 0, 0}, {0, 0, 1}, 50);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Tembok");
}

/// Objects without colliders made under moving bodies, moved from one body
/// to another and destroyed again: changes of the tree that concern no record.
void shuffleLabels(Scene& scene, int round, std::vector<Ref<SceneObject>>& labels) {
    std::vector<SceneObject*> bodies;
    scene.forEachObject([&](SceneObject& o) {
        if (o.get<RigidBody>()) bodies.push_back(&o);
    });
    if (bodies.empty()) return;
    SceneObject* at = bodies[static_cast<size_t>(round * 7) % bodies.size()];
    labels.push_back(scene.create("Uji", at));
    if (labels.size() > 1 && labels.front()) labels.front()->setParent(at, round % 2 == 0);
    if (labels.size() > 3) {
        scene.destroy(labels.front());
        labels.erase(labels.begin());
    }
}

// The real town, played by the autoplay: the passes that visit only what
// changed give exactly the run that passes reading everything give, also
// when the tree keeps changing where no collider is.
TEST(PhysicsChangeSyncTownTest, VisitingOnlyWhatChangedPlaysTheSameDayAsReadingEverything) {
    auto play = [](bool fullSyncs, bool shuffle) {
        testing_support::TestSession session(11, true);
        session->scene().physics().setFullSyncs(fullSyncs);
        std::vector<Ref<SceneObject>> labels;
        for (int i = 0; i < 900; ++i) {
            if (shuffle && i % 5 == 0) shuffleLabels(session->scene(), i / 5, labels);
            session->step();
        }
        return eng::worldChecksum(session->scene());
    };
    EXPECT_TRUE(play(false, false) == play(true, false));
    EXPECT_TRUE(play(false, true) == play(true, true)) << "with labels made, moved and destroyed";
}

} // namespace
