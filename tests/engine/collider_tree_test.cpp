// Switching off a whole tree's colliders and putting each one back as it was.
#include <gtest/gtest.h>

#include "engine/physics/collider_tree.hpp"
#include "tests/support/test_world.hpp"

using namespace eng;
using testing_support::TestWorld;

namespace {

struct ColliderTreeTest : TestWorld {};

TEST_F(ColliderTreeTest, SwitchOffTakesEveryColliderAndRestoreGivesEachItsOwnState) {
    SceneObject* root = box("Root", {0, 0, 0});
    SceneObject* a = box("A", {0, 1, 0}, {1, 1, 1}, "Untagged", root);
    SceneObject* hidden = box("Hidden", {0, 2, 0}, {1, 1, 1}, "Untagged", a);
    SceneObject* off = box("Off", {0, 3, 0}, {1, 1, 1}, "Untagged", root);
    SceneObject* gone = box("Gone", {0, 4, 0}, {1, 1, 1}, "Untagged", root);
    hidden->setActive(false);
    off->get<BoxCollider>()->enabled = false;

    CollidersSwitchedOff switched;
    switched.switchOff(*root);
    EXPECT_TRUE(switched.holdsAny());
    for (SceneObject* o : {root, a, hidden, off, gone}) EXPECT_FALSE(o->get<BoxCollider>()->enabled) << o->name;
    // The tree's state is read again on the next switch-off, not mixed up.
    scene().destroy(gone);
    step();
    switched.restore();
    EXPECT_FALSE(switched.holdsAny());
    for (SceneObject* o : {root, a, hidden}) EXPECT_TRUE(o->get<BoxCollider>()->enabled) << o->name;
    EXPECT_FALSE(off->get<BoxCollider>()->enabled) << "it was off before";
    switched.restore();   // a second restore changes nothing
    EXPECT_FALSE(off->get<BoxCollider>()->enabled);
}

} // namespace
