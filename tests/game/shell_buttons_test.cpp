// The small buttons of the interface shell: the post-processing switch, the
// reset that clears the goods, the update log and the black screen.
#include <gtest/gtest.h>

#include "engine/animator.hpp"
#include "engine/render.hpp"
#include "engine/scene.hpp"
#include "game/core/uangSystem.hpp"
#include "game/player/Player.hpp"
#include "game/shell/Blank.hpp"
#include "game/shell/UpdateLog.hpp"
#include "game/shell/grafikHD.hpp"
#include "game/shell/resetData.hpp"
#include "game/store/Produk.hpp"
#include "game/town/core_objects.hpp"
#include "game/town/goods_templates.hpp"
#include "game/town/menu_pages.hpp"
#include "tests/support/test_world.hpp"

using namespace game;
using testing_support::TestWorld;

namespace {

/// Notes the order in which things go.
struct DestroyLog : eng::BehaviourOf<DestroyLog> {
    std::vector<std::string>* log = nullptr;
    void onDestroy() override { log->push_back(object()->name); }
};

// Puts the core objects into the scene before each test body; the test of the reset reads its
// balance from them.
struct ShellButtonsTest : TestWorld {
    CoreObjects core = buildCoreObjects(scene());
};

TEST_F(ShellButtonsTest, PostProcessingFollowsPcModeAtStartThenTheSwitch) {
    // Of the four starting states only the one with both flags false leaves the effect off: PC
    // mode can switch it on at the start but does not switch off what the scene already had on.
    for (bool pcMode : {false, true}) {
        for (bool sceneHasIt : {false, true}) {
            auto* volume = scene().create("Grafik")->add<eng::PostProcessVolume>();
            volume->enabled = sceneHasIt;
            auto* hd = volume->object()->add<grafikHD>();
            hd->grafik = volume;
            hd->pcMode = pcMode;
            step();
            EXPECT_EQ(volume->enabled, pcMode || sceneHasIt) << pcMode << sceneHasIt;
            // No frame runs between these calls and their checks, so the switch has to act at
            // once.
            hd->offHD();
            EXPECT_FALSE(volume->enabled);
            hd->onHD();
            EXPECT_TRUE(volume->enabled);
        }
    }
    auto* unwired = spawn<grafikHD>("Unwired");
    unwired->pcMode = true;
    step();
    unwired->offHD();   // no volume: nothing to switch, nothing breaks
}

TEST_F(ShellButtonsTest, DeleteAllClearsLooseThenShelvedThenDecorationsAndShelvedOnesPay) {
    eng::SceneObject* product = makeProductTemplate(scene());
    std::vector<std::string> gone;
    // A null id makes a plain object; any other id makes a product copy, which can be sold.
    struct Thing { const char* name; const char* tag; const char* id; };
    // Made in the reverse of the order they must go in.
    const Thing things[] = {{"Dekor", "dekor", nullptr}, {"Rak0", "produk", "13"}, {"Rak1", "produk", "0"},
                            {"Lepas0", "out", "13"}, {"Lepas1", "out", "19"}, {"Pintu", "Untagged", nullptr}};
    for (const Thing& t : things) {
        eng::SceneObject* obj = t.id ? copyOf<Produk>(*product, t.id)->object() : scene().create(t.name);
        // The log notes the name at destruction, so copies are renamed here to tell apart two
        // products with the same id, such as Rak0 and Lepas0.
        obj->name = t.name;
        obj->tag = t.tag;
        obj->add<DestroyLog>()->log = &gone;
    }
    step();
    core.money->uang = 10;
    spawn<resetData>("Reset")->DeleteAll();
    step();
    // Within one tag the things go in the order they were made. Pintu carries none of the cleared
    // tags and stays.
    EXPECT_EQ(gone, (std::vector<std::string>{"Lepas0", "Lepas1", "Rak0", "Rak1", "Dekor"}));
    // Ids 13 and 0 pay 220 and 15, which makes 245; the loose 13 and 19 pay nothing.
    EXPECT_EQ(core.money->uang, 10 + 220 + 15) << "only the shelved products are sold";
    spawn<resetData>("Again")->DeleteAll();   // nothing tagged: nothing happens
    step();
    EXPECT_EQ(gone.size(), 5u);
}

TEST_F(ShellButtonsTest, ClosingTheUpdateLogFreesTheCursorOnlyOnPhones) {
    auto* player = spawn<Player>("Player");
    step();
    struct Case { const char* platform; bool cursorFree; const char* logged; };
    for (const Case& c : {Case{"Desktop", false, nullptr}, Case{"Phone", true, "andro"}}) {
        scene().app().platform = c.platform;
        // Each round starts with the cursor off, so a free cursor afterwards comes from the click.
        player->CursorOff();
        std::vector<std::string> lines;
        scene().app().logSink = [&](const std::string& l) { lines.push_back(l); };
        auto* log = spawn<UpdateLog>("UpdateLog");
        log->klikSilang();
        step();
        EXPECT_EQ(scene().findByName("UpdateLog", true), nullptr) << "the panel is gone";
        EXPECT_EQ(!scene().app().cursorLocked, c.cursorFree) << c.platform;
        EXPECT_EQ(lines, c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{});
        // The sink refers to this round's local list, so it has to be removed before the list goes
        // out of scope.
        scene().app().logSink = nullptr;
    }
}

TEST_F(ShellButtonsTest, BlackScreenFadesInHoldsAndFadesOutOverThreeSecondsOfGameTime) {
    Blank* blank = buildBlackScreen(scene());
    auto* image = blank->layar.get();
    auto* animator = blank->object()->get<eng::Animator>();
    // Starts switched off to show that the call below enables the component as well as its
    // animator.
    blank->enabled = false;
    step();
    blank->blankScreen3Second();
    EXPECT_TRUE(blank->enabled);
    EXPECT_TRUE(animator->enabled);
    EXPECT_EQ(animator->currentState(), Blank::kDarkState);
    // Game time stands still while the game is paused, and the fade with it.
    scene().time().timeScale = 0;
    step(30);
    EXPECT_EQ(image->color.a, 0);
    scene().time().timeScale = 1;
    struct Moment { double at; float darkness; };
    double now = 0;
    // The times count from the start of the fade, so each round runs only the difference: 0.5 s,
    // then 1 s, then 1 s. Half dark at 0.5 s and at 2.5 s puts the full hold between them.
    for (Moment m : {Moment{0.5, 0.5f}, {1.5, 1}, {2.5, 0.5f}}) {
        runSeconds(m.at - now);
        now = m.at;
        EXPECT_NEAR(image->color.a, m.darkness, 0.03f) << m.at << " s";
        EXPECT_TRUE(animator->enabled);
    }
    // 2.5 s plus 0.6 s is 3.1 s, just past the end of the fade.
    runSeconds(0.6);
    EXPECT_FALSE(animator->enabled) << "the animator is off again after 3 s";
    EXPECT_EQ(image->color.a, 0);
}

} // namespace
