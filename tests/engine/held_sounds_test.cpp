// Looping sources are held, not logged: the scene lists each one while it
// plays on a shown object, with its volume of the moment.
#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "tests/support/test_world.hpp"

namespace {

// Plays AudioSources in a test scene and compares the two places a sound can appear: the log that
// drainSounds returns and the list that heldSounds gives at the moment of asking. source makes an
// object whose source is not playing yet, and held cuts the list down to clip names, in order. An
// entry's id stands for one play, which tells a running loop from one started again.
class HeldSoundsTest : public testing_support::TestWorld {
protected:
    eng::AudioSource* source(const char* clip, bool loop) {
        auto* s = scene().create(clip)->add<eng::AudioSource>();
        s->clip = clip;
        s->loop = loop;
        return s;
    }
    std::vector<std::string> held() {
        std::vector<std::string> out;
        for (const auto& h : scene().heldSounds()) out.push_back(h.clip);
        return out;
    }
};

TEST_F(HeldSoundsTest, ALoopIsHeldWhilePlayingAndAOneShotIsLoggedOnly) {
    auto* music = source("musik", true);
    auto* cue = source("klik", false);
    music->volume = 0.25f;
    music->play();
    cue->play();
    const auto drained = scene().drainSounds();
    ASSERT_EQ(drained.size(), 1u) << "the loop is no play of the log";
    EXPECT_EQ(drained[0].clip, "klik");
    ASSERT_EQ(held(), std::vector<std::string>{"musik"});
    EXPECT_EQ(scene().heldSounds()[0].volume, 0.25f);
    const uint64_t id = scene().heldSounds()[0].id;
    // Set without another play(), so the list has to follow the source rather than keep the volume
    // it started with.
    music->volume = 0.5f;
    step(100);
    ASSERT_EQ(held().size(), 1u) << "held however long it plays";
    EXPECT_EQ(scene().heldSounds()[0].id, id) << "the same play";
    EXPECT_EQ(scene().heldSounds()[0].volume, 0.5f) << "its volume of the moment";
    music->play();
    EXPECT_NE(scene().heldSounds()[0].id, id) << "played again from the start: a new sound";
}

TEST_F(HeldSoundsTest, ALoopEndsWithItsStopItsObjectsHidingAndItsDestruction) {
    auto* stopped = source("a", true);
    auto* hidden = source("b", true);
    auto* destroyed = source("c", true);
    for (auto* s : {stopped, hidden, destroyed}) s->play();
    EXPECT_EQ(held(), (std::vector<std::string>{"a", "b", "c"}));
    stopped->stop();
    hidden->object()->setActive(false);
    scene().destroy(destroyed->object());
    step();
    EXPECT_TRUE(held().empty());
    // No second play() is made: hiding only silences b for a while, whereas a, once stopped, stays
    // off the list.
    hidden->object()->setActive(true);
    EXPECT_EQ(held(), std::vector<std::string>{"b"}) << "heard again once shown";
}

} // namespace
