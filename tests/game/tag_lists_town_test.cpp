// The scene's lists of shown objects by tag are gathered again only when a
// tagged object comes, goes, moves or is retagged. In the real town, played
// by the autoplay with walkers, labels and looks coming and going, every
// tag's list stays what a walk of the whole tree finds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene.hpp"
#include "tests/support/test_session.hpp"

namespace {

TEST(TagListsTownTest, TagSearchesFindWhatAWalkOfTheTownFinds) {
    testing_support::TestSession session(7, true);
    eng::Scene& scene = session.scene();
    int compared = 0;
    for (int round = 0; round < 60; ++round) {
        session.frames(37);
        std::set<std::string> tags;
        scene.forEachObject([&](eng::SceneObject& o) { tags.insert(o.tag.str()); });
        for (const std::string& tag : tags) {
            std::vector<eng::SceneObject*> walked;
            scene.forEachObject([&](eng::SceneObject& o) {
                if (o.activeInHierarchy() && o.tag == tag) walked.push_back(&o);
            });
            ASSERT_EQ(scene.findWithTag(tag), walked) << "tag " << tag << " after " << (round + 1) * 37 << " frames";
            ++compared;
        }
    }
    EXPECT_GT(compared, 60 * 5) << "the town holds several tags";
}

} // namespace
