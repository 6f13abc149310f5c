// The chapter registry's restore from the stored flags, its operations, the
// talk pattern's trigger rules and the flag writes the story shares.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs.hpp"
#include "engine/scene.hpp"
#include "game/core/pref_keys.hpp"
#include "game/shell/UiPCSystem.hpp"
#include "game/story/CHAPTER1.hpp"
#include "game/story/bimoSit.hpp"
#include "game/story/story_kit.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::CHAPTER1;
namespace keys = game::keys;

// Every object field of the registry, by name, to wire and to check.
using Field = eng::Ref<eng::SceneObject> CHAPTER1::*;
// The names serve as scene object names as well as keys, and the member pointers let one loop
// wire, inspect or destroy the fields. A field missing here would stay unwired in these tests, and
// shown() would not report it.
const std::map<std::string, Field> kFields = {
    {"tarnoDiDepanLapakria", &CHAPTER1::tarnoDiDepanLapakria}, {"tarnoDiMarkas", &CHAPTER1::tarnoDiMarkas},
    {"tarnoDiRumahAngker", &CHAPTER1::tarnoDiRumahAngker},     {"bimoSit", &CHAPTER1::bimoSit},
    {"bimoRumahAngker", &CHAPTER1::bimoRumahAngker},           {"TBK2Markas", &CHAPTER1::TBK2Markas},
    {"tarnoDanBimoDiMarkas", &CHAPTER1::tarnoDanBimoDiMarkas}, {"TdanBdiLapak13", &CHAPTER1::TdanBdiLapak13},
    {"TdanBdiMarkas13", &CHAPTER1::TdanBdiMarkas13},           {"TBK1diLorong", &CHAPTER1::TBK1diLorong},
    {"ytKemalSlebew", &CHAPTER1::ytKemalSlebew},               {"bocilTBKendSD", &CHAPTER1::bocilTBKendSD},
    {"senjataMarkas", &CHAPTER1::senjataMarkas},
};

class StoryRegistryTest : public testing_support::TestWorld {
protected:
    /// A registry whose every field holds a hidden object of the field's name.
    CHAPTER1& registry() {
        auto* c = scene().create("CHAPTER1")->addWired<CHAPTER1>([&](CHAPTER1& r) {
            for (const auto& [name, field] : kFields) {
                eng::SceneObject* o = scene().create(name);
                o->setActive(false);
                r.*field = o;
            }
        });
        return *c;
    }
    // A reference is tested before it is followed, so a field that is empty or whose object was
    // destroyed counts as not shown. Only the object's own switch is read, not its parents'.
    std::set<std::string> shown(const CHAPTER1& r) {
        std::set<std::string> out;
        for (const auto& [name, field] : kFields)
            if ((r.*field) && (r.*field)->activeSelf()) out.insert(name);
        return out;
    }
};

// The two sets must match exactly, so an object shown by mistake fails a case too. flagsAfter is
// looser: flags it does not list go unchecked.
struct RestoreCase {
    std::vector<const char*> flags;
    std::set<std::string> shownAtOnce;
    std::set<std::string> shownAfterTwoSeconds;
    std::map<std::string, float> flagsAfter;
};

// Each case stores its flags as 1, builds a registry and looks twice. With tarno6 and TB13 both
// set, the first step shows tarnoDanBimoDiMarkas and TdanBdiMarkas13 together; by 2.1 seconds
// tarnoDanBimoDiMarkas is hidden and tarno6 is 0. With tarno6 alone nothing is taken away and the
// flag stays 1.
TEST_F(StoryRegistryTest, RestoreShowsWhatEachFlagCallsForInOrder) {
    const RestoreCase cases[] = {
        {{}, {}, {}, {}},
        {{keys::tarno3}, {"tarnoDiMarkas"}, {"tarnoDiMarkas"}, {}},
        {{keys::rumahAngker}, {"tarnoDiRumahAngker"}, {"tarnoDiRumahAngker"}, {}},
        {{keys::tarno4}, {"bimoSit"}, {"bimoSit"}, {{keys::tarno4, 1}}},
        {{keys::tarno4, keys::tarno5}, {"bimoSit", "bimoRumahAngker"}, {"bimoSit", "bimoRumahAngker"}, {{keys::tarno4, 0}}},
        // The haunted-house boss shown by step 2 is hidden again by step 4.
        {{keys::rumahAngker, keys::tarno5}, {"bimoRumahAngker"}, {"bimoRumahAngker"}, {}},
        {{keys::tarno6}, {"tarnoDanBimoDiMarkas"}, {"tarnoDanBimoDiMarkas"}, {{keys::tarno6, 1}}},
        {{keys::coomingsoon6}, {"TdanBdiLapak13"}, {"TdanBdiLapak13"}, {}},
        {{keys::tarno6, keys::TB13}, {"tarnoDanBimoDiMarkas", "TdanBdiMarkas13"}, {"TdanBdiMarkas13"}, {{keys::tarno6, 0}}},
        {{keys::tarno6, keys::TB13, keys::TBK1},
         {"tarnoDanBimoDiMarkas", "TdanBdiMarkas13", "TBK1diLorong"}, {"TdanBdiMarkas13", "TBK1diLorong"}, {{keys::tarno6, 0}}},
        {{keys::TBK3}, {"bocilTBKendSD"}, {"bocilTBKendSD"}, {}},
        {{keys::TBK2}, {"TBK2Markas"}, {"TBK2Markas"}, {}},
        {{keys::SM}, {"senjataMarkas"}, {"senjataMarkas"}, {}},
    };
    int i = 0;
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE("case " + std::to_string(i++));
        restart();
        // Zeroes the float keys before the case sets its own, so flags left by an earlier case, or
        // written by its registry, cannot reach this one. Keys of other kinds are passed over.
        for (const auto& [key, kind] : game::kPrefKeys)
            if (kind == game::PrefKind::Float) prefs().setFloat(key, 0);
        for (const char* key : c.flags) prefs().setFloat(key, 1);
        CHAPTER1& r = registry();
        step();
        EXPECT_EQ(shown(r), c.shownAtOnce);
        runSeconds(2.1);
        EXPECT_EQ(shown(r), c.shownAfterTwoSeconds);
        for (const auto& [key, value] : c.flagsAfter) EXPECT_EQ(prefs().getFloat(key), value) << key;
    }
}

// A test for non-zero, or one that rounds, would take some of these values as set and show
// tarnoDiMarkas. No other key needs clearing between rounds, since the same one is overwritten
// each time.
TEST_F(StoryRegistryTest, OnlyExactlyOneCountsAsSet) {
    for (float value : {0.5f, 2.0f, -1.0f, 0.999f}) {
        restart();
        prefs().setFloat(keys::tarno3, value);
        CHAPTER1& r = registry();
        step();
        EXPECT_TRUE(shown(r).empty()) << value;
    }
}

TEST_F(StoryRegistryTest, BossLeavesForTheHauntedHouseAfterTheWait) {
    prefs().setFloat(keys::tarno3, 1);
    CHAPTER1& r = registry();
    // Shortened from the default of 300 seconds, which the last line of this test checks on a
    // fresh registry, and set before otwKeRumahHantu() starts the wait.
    r.waktuTarnoKeRumahAngker = 10;
    step();
    r.otwKeRumahHantu();
    EXPECT_EQ(prefs().getFloat(keys::tarno3), 0);
    EXPECT_EQ(prefs().getFloat(keys::rumahAngker), 1);
    EXPECT_TRUE(shown(r).empty());
    // 9.9 and then 0.2 more seconds bracket the 10-second wait: still hidden just before it ends,
    // shown at 10.1. The flags above were already written at the call, so a restart meanwhile
    // would not lose the move.
    runSeconds(9.9);
    EXPECT_TRUE(shown(r).empty());
    runSeconds(0.2);
    EXPECT_EQ(shown(r), std::set<std::string>{"tarnoDiRumahAngker"});
    r.BimoDiRumahAngkerSet();
    EXPECT_EQ(shown(r), std::set<std::string>{"bimoRumahAngker"});
    r.destroyDuduk();
    step();
    EXPECT_FALSE(r.TdanBdiMarkas13);
    EXPECT_EQ(CHAPTER1().waktuTarnoKeRumahAngker, 300);
}

TEST_F(StoryRegistryTest, ObjectsGoneOrNeverWiredAreSkipped) {
    for (const auto& [key, kind] : game::kPrefKeys)
        if (kind == game::PrefKind::Float) prefs().setFloat(key, 1);
    // bare never had its fields wired, while r had them wired and then destroyed before the first
    // step. The calls below have no result to compare: they only have to get through both kinds of
    // absence without following an empty reference.
    auto* bare = scene().create("Bare")->add<CHAPTER1>();
    CHAPTER1& r = registry();
    for (const auto& [name, field] : kFields) scene().destroy(r.*field);
    step();
    runSeconds(3);
    for (CHAPTER1* c : {bare, &r}) {
        c->otwKeRumahHantu();
        c->TarnoDiRumahHantu();
        c->BimoDiRumahAngkerSet();
        c->nonaktif();
        c->destroyDuduk();
    }
    runSeconds(1);
    EXPECT_EQ(prefs().getFloat(keys::tarno6), 0);
}

TEST_F(StoryRegistryTest, BeefErrandDoneClearsThePairAtTheBase) {
    // The pair left the base when the beef was brought: a restart before the
    // computer's video mission must not offer the beef errand again.
    prefs().setFloat(keys::tarno6, 1);
    // Storing 1 for coomingsoon6 through writeFlag also zeroes tarno6. A plain setFloat would
    // leave both set, and the restore would then show tarnoDanBimoDiMarkas beside TdanBdiLapak13.
    game::story::writeFlag(prefs(), keys::coomingsoon6, 1);
    EXPECT_EQ(prefs().getFloat(keys::tarno6), 0);
    CHAPTER1& r = registry();
    step();
    EXPECT_EQ(shown(r), std::set<std::string>{"TdanBdiLapak13"});
    // Other writes leave the pair alone.
    prefs().setFloat(keys::tarno6, 1);
    game::story::writeFlag(prefs(), keys::coomingsoon6, 0);
    game::story::writeFlag(prefs(), keys::TB13, 1);
    EXPECT_EQ(prefs().getFloat(keys::tarno6), 1);
}

TEST_F(StoryRegistryTest, ComputersVideoMissionOpensTheFlowerErrandThroughTheRegistry) {
    prefs().setFloat(keys::coomingsoon6, 1);
    prefs().setFloat(keys::tarno6, 1);
    CHAPTER1& r = registry();
    // The computer is handed no reference to the registry, so misiKemalYT() has to find it in the
    // scene.
    auto* pc = scene().create("PC")->add<game::UiPCSystem>();
    step();
    pc->misiKemalYT();
    EXPECT_TRUE(r.TdanBdiMarkas13->activeSelf());
    EXPECT_EQ(prefs().getFloat(keys::coomingsoon6), 0);
    EXPECT_EQ(prefs().getFloat(keys::TB13), 1);
    EXPECT_EQ(prefs().getFloat(keys::tarno6), 0);
}

// The talk pattern, on the deputy: who starts a talk, and how often.
class TalkTriggerTest : public testing_support::TestWorld {
protected:
    TalkTriggerTest() {
        deputy = scene().create("Deputy")->add<game::bimoSit>();
        label = scene().create("Label")->add<eng::TextLabel>();
        deputy->chat = label;
        player = scene().create("Player");
        player->tag = "Player";
        thrown = scene().create("Product");
        thrown->tag = "out";
        step();
    }
    game::bimoSit* deputy;
    eng::TextLabel* label;
    eng::SceneObject* player;
    eng::SceneObject* thrown;
};

// The entry at 0 schedules the talk for 1 second. The entries at 0.5 must not push it back, or the
// first line would come at 1.5 and the label would still be empty after step(2).
TEST_F(TalkTriggerTest, OnlyThePlayerStartsOneTalkOneSecondLater) {
    deputy->onTriggerEnter(*thrown);
    EXPECT_FALSE(deputy->gas) << "a thrown product starts no talk";
    deputy->onTriggerEnter(*player);
    EXPECT_TRUE(deputy->gas) << "set at once, when the talk is scheduled";
    runSeconds(0.5);
    deputy->onTriggerEnter(*player);
    deputy->onTriggerEnter(*player);
    runSeconds(0.48);
    EXPECT_EQ(label->text, "");
    step(2);
    EXPECT_EQ(label->text, "Hai ada apa kamu mendatangiku?");
    const auto cues = sounds();
    EXPECT_EQ(std::count(cues.begin(), cues.end(), std::string("sfxPopUp")), 0) << "no cue manager in this scene";
    // The first line holds for 3 seconds, so 3.05 lands just inside the second, which holds for 4;
    // 3.9 more stops at 6.95, short of the third.
    runSeconds(3.05);
    EXPECT_EQ(label->text, "Apakah ada urusan denganku?") << "one talk: the second line once, on time";
    runSeconds(3.9);
    EXPECT_EQ(label->text, "Apakah ada urusan denganku?");
}

// Hidden from 0.5 to 1.5 seconds, the deputy is inactive when the delay runs out at 1. Showing him
// again must not bring the talk back, and ten seconds would catch one that was only postponed.
TEST_F(TalkTriggerTest, DelayedStartReachingAHiddenCharacterDoesNothing) {
    deputy->onTriggerEnter(*player);
    runSeconds(0.5);
    deputy->object()->setActive(false);
    runSeconds(1);
    deputy->object()->setActive(true);
    runSeconds(10);
    EXPECT_EQ(label->text, "");
    deputy->onTriggerEnter(*player);
    runSeconds(2);
    EXPECT_EQ(label->text, "") << "gas stays set: the talk is not scheduled again in this scene";
}

} // namespace
